// End-to-end test support: a desktop of the test's own (an X server and a sound server whose
// null sink is recorded), the built program started from a fresh program folder on it, and a
// person's input sent through the X server's test extension.
#pragma once

#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace e2e {

using XWindowId = unsigned long;

// A child process with its own environment and working folder; its output goes to `log`.
// Ended (TERM, then KILL) when the object goes.
class Process {
public:
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& cwd, const std::string& log);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    pid_t pid() const { return pid_; }
    bool running();
    // Waits up to `timeout` for the process to end; its exit status when it did.
    std::optional<int> waitExit(std::chrono::milliseconds timeout);
    void end();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// A mapped or unmapped top-level window of the program, named by its window role (the
// program's window name, "Form_sommaire").
struct WindowInfo {
    XWindowId id = 0;
    std::string role;
    int x = 0, y = 0, width = 0, height = 0;
    bool mapped = false;
};

struct Level {
    double rmsDb = -200;   // dB below full scale
    double peak = 0;       // 0..1
    double clipped = 0;    // share of samples at full scale
};

class Desktop {
public:
    // Starts the X server and the sound server (with its recorder) in `workDir`.
    explicit Desktop(const std::string& workDir);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    const std::string& workDir() const { return work_; }
    // Environment for a client of this desktop: its display, its sound server.
    std::vector<std::string> clientEnv() const;

    // Windows of the X server, bottom of the stack first.
    std::vector<WindowInfo> windows();
    std::optional<WindowInfo> window(const std::string& role);
    // Waits until `pred` holds, polling; false at the timeout.
    bool waitFor(const std::function<bool()>& pred, std::chrono::milliseconds timeout);
    bool waitMapped(const std::string& role, std::chrono::milliseconds timeout);
    bool waitUnmapped(const std::string& role, std::chrono::milliseconds timeout);
    // The rectangles of a window's bounding shape (one rectangle: not shaped).
    std::vector<QRect> shape(XWindowId w);

    // A person's input at screen coordinates.
    void click(int x, int y, int button = 1);
    void moveTo(int x, int y);
    void type(const std::string& ascii);
    void key(const char* keysym);
    // Lets the program take the input in (a short pause and a round trip).
    void settle(int ms = 150);

    QImage screenshot();
    // Saves a screenshot under the work folder; its path.
    std::string saveScreenshot(const std::string& name);

    // Bytes recorded so far from the null sink (16-bit stereo at 44100 Hz).
    size_t audioMark();
    // The level of what was recorded between a mark and now.
    Level audioSince(size_t mark);
    // Waits for recorded sound louder than `db` after `mark`; its level.
    std::optional<Level> waitSound(size_t mark, double db, std::chrono::milliseconds timeout);

private:
    void start();
    void stop();
    std::string work_;
    std::string display_;
    std::string pulse_;
    pid_t xvfbPid_ = -1;
    std::unique_ptr<Process> pulseaudio_, recorder_;
    _XDisplay* dpy_ = nullptr;
};

// The built program, copied into a fresh program folder with the given settings line, and
// started on the desktop.
class Program {
public:
    Program(Desktop& desktop, const std::string& folderName, const std::string& settingsLine);
    ~Program();
    void start();
    const std::string& folder() const { return folder_; }
    std::string readFile(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& bytes) const;
    Process& process() { return *proc_; }
    bool running() { return proc_ && proc_->running(); }
    // The program's output, for failure messages.
    std::string log() const;
    // Screen position of a point given in twips inside a window of the program.
    std::pair<int, int> at(const std::string& role, double twipsX, double twipsY);
    void clickAt(const std::string& role, double twipsX, double twipsY);

private:
    Desktop& desktop_;
    std::string folder_;
    std::unique_ptr<Process> proc_;
};

// The folder of the built program.
std::string BinDir();

}  // namespace e2e

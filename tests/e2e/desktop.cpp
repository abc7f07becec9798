/*
 * Sets up the environment that end-to-end tests run the program in. Desktop starts a private Xvfb
 * display, a PulseAudio server with one null sink, and a recorder of that sink into sink.raw; it
 * then finds windows by WM_WINDOW_ROLE, reads shapes and screenshots, sends XTest input and
 * measures the recording. Process runs each helper in its own process group with output in a log
 * and ends that group when destroyed. Program copies the brevan binary and a settings line into a
 * folder and starts it with the Desktop's client environment.
 */
#include "desktop.h"

#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace e2e {

namespace {

// A file that cannot be opened yields an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs a command to its end with the given environment added; its exit status.
int RunQuiet(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log) {
    // Returns -1 when the command has not ended within 10 s; the Process destructor then ends its
    // group.
    Process p(argv, env, "/", log);
    const auto st = p.waitExit(10s);
    return st ? *st : -1;
}

}  // namespace

// BREVAN_BIN overrides the location; otherwise the binary is looked for beside the running test
// executable.
std::string BinDir() {
    if (const char* b = std::getenv("BREVAN_BIN")) return b;
    return fs::canonical("/proc/self/exe").parent_path().string();
}

// ---- Process ----

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& cwd, const std::string& log) {
    // The child gets its own process group, so end can signal it together with anything it starts.
    // Its output is appended to the log, so repeated runs accumulate there. Exit status 126 means
    // the working directory was not reached; 127 means the command could not be started.
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        setpgid(0, 0);
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        const int nul = open("/dev/null", O_RDONLY);
        if (nul >= 0) dup2(nul, 0);
        if (chdir(cwd.c_str()) != 0) _exit(126);
        // putenv keeps the pointer it is given, hence the copies; the entries are added to the
        // inherited environment.
        for (const std::string& e : env) putenv(strdup(e.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
}

Process::~Process() { end(); }

// Once the process is reaped, its status is cached and later calls answer from it. A death by
// signal is coded as 128 plus the signal number, so SIGTERM gives 143.
bool Process::running() {
    if (status_) return false;
    int st = 0;
    if (waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        return false;
    }
    return true;
}

std::optional<int> Process::waitExit(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
    return status_;
}

// Sends SIGTERM to the whole group, then SIGKILL if the group has not ended within 3 s. A process
// that has already ended gets no signal.
void Process::end() {
    if (pid_ <= 0 || !running()) return;
    kill(-pid_, SIGTERM);
    if (waitExit(3s)) return;
    kill(-pid_, SIGKILL);
    waitExit(3s);
}

// ---- Desktop ----

Desktop::Desktop(const std::string& workDir) : work_(workDir) {
    // A constructor that throws runs no destructor, so stop must release whatever start got
    // halfway through.
    try {
        start();
    } catch (...) {
        stop();
        throw;
    }
}

void Desktop::start() {
    fs::create_directories(work_);
    // The X server picks a free display itself and writes its number when it is ready.
    int fds[2];
    // -displayfd makes Xvfb write the display number and a newline into the pipe's write end once
    // it accepts clients.
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        close(fds[0]);
        const int fd = open((work_ + "/xvfb.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) dup2(fd, 2), dup2(fd, 1), close(fd);
        const std::string dfd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", dfd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset", nullptr);
        _exit(127);
    }
    // The parent closes its write end so that a dying Xvfb shows as end of file instead of a wait
    // until the deadline.
    close(fds[1]);
    xvfbPid_ = pid;
    std::string number;
    char c;
    // Up to 30 s for the display number (a loaded machine starts the server slowly).
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        const ssize_t n = read(fds[0], &c, 1);
        if (n == 1) {
            if (c == '\n') break;
            number += c;
        } else if (n == 0) {
            break;
        } else {
            std::this_thread::sleep_for(10ms);
        }
    }
    close(fds[0]);
    // The exception carries the server's log; the constructor's catch then stops what was started.
    if (number.empty()) throw std::runtime_error("the X server did not start: " + Slurp(work_ + "/xvfb.log"));
    display_ = ":" + number;
    dpy_ = XOpenDisplay(display_.c_str());
    if (!dpy_) throw std::runtime_error("cannot open display " + display_);

    // The sound server: one null sink, reached through a socket of the test's own.
    const std::string rt = work_ + "/pulse";
    fs::create_directories(rt);
    chmod(rt.c_str(), 0700);
    const std::string socket = rt + "/native";
    {
        std::ofstream pa(rt + "/default.pa");
        // The recorder below reads this sink at the same 44100 Hz, two channels and 16 bits. Each
        // frame is therefore 4 bytes, which audioMark and waitSound depend on.
        pa << "load-module module-null-sink sink_name=e2e rate=44100 channels=2\n"
           << "load-module module-native-protocol-unix socket=" << socket << " auth-anonymous=1\n"
           << "set-default-sink e2e\n";
    }
    pulse_ = "unix:" + socket;
    const std::vector<std::string> paEnv = {"HOME=" + rt, "XDG_RUNTIME_DIR=" + rt, "PULSE_RUNTIME_PATH=" + rt + "/rt", "DISPLAY="};
    pulseaudio_ = std::make_unique<Process>(
        std::vector<std::string>{"pulseaudio", "-n", "-F", rt + "/default.pa", "--daemonize=no", "--exit-idle-time=-1",
                                 "--disable-shm=yes", "--use-pid-file=no", "--system=no", "--log-target=stderr"},
        paEnv, rt, work_ + "/pulseaudio.log");
    // The server counts as ready when pactl info exits with 0; each try is bounded by the 10 s of
    // RunQuiet.
    const bool up = waitFor([&] { return RunQuiet({"pactl", "info"}, {"PULSE_SERVER=" + pulse_}, work_ + "/pactl.log") == 0; }, 30s);
    if (!up) throw std::runtime_error("the sound server did not start: " + Slurp(work_ + "/pulseaudio.log"));
    // Everything the sink plays is recorded from its monitor, silence included.
    recorder_ = std::make_unique<Process>(
        std::vector<std::string>{"sh", "-c", "exec parec -d e2e.monitor --format=s16le --rate=44100 --channels=2 --latency-msec=20 > " + work_ + "/sink.raw"},
        std::vector<std::string>{"PULSE_SERVER=" + pulse_}, work_, work_ + "/parec.log");
    // The result is ignored, so a recorder that is slow to write its first bytes does not fail the
    // start.
    waitFor([&] { return fs::exists(work_ + "/sink.raw") && fs::file_size(work_ + "/sink.raw") > 0; }, 10s);
}

Desktop::~Desktop() { stop(); }

void Desktop::stop() {
    // The recorder goes before the sound server it reads from, and the display connection closes
    // before its server is killed. xvfbPid_ is cleared first, so a second call finds nothing to
    // stop.
    recorder_.reset();
    pulseaudio_.reset();
    if (dpy_) XCloseDisplay(dpy_);
    dpy_ = nullptr;
    if (xvfbPid_ > 0) {
        const pid_t pid = xvfbPid_;
        xvfbPid_ = -1;
        kill(-pid, SIGTERM);
        // Up to 300 polls of 10 ms give SIGTERM 3 s; after that comes SIGKILL and a blocking wait.
        for (int i = 0; i < 300; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) return;
            std::this_thread::sleep_for(10ms);
        }
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

// Points the program at this display and sound server, with its home and runtime folder inside the
// work folder.
std::vector<std::string> Desktop::clientEnv() const {
    return {"DISPLAY=" + display_, "PULSE_SERVER=" + pulse_, "SDL_AUDIODRIVER=pulseaudio", "QT_QPA_PLATFORM=xcb",
            "XDG_RUNTIME_DIR=" + work_ + "/pulse", "HOME=" + work_};
}

std::vector<WindowInfo> Desktop::windows() {
    std::vector<WindowInfo> out;
    Window root = DefaultRootWindow(dpy_), parent = 0, *kids = nullptr;
    unsigned int n = 0;
    // Only direct children of the root are listed, and a window whose attributes cannot be read is
    // left out.
    if (!XQueryTree(dpy_, root, &root, &parent, &kids, &n)) return out;
    const Atom roleAtom = XInternAtom(dpy_, "WM_WINDOW_ROLE", False);
    for (unsigned int i = 0; i < n; ++i) {
        WindowInfo w;
        w.id = kids[i];
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy_, kids[i], &a)) continue;
        w.x = a.x, w.y = a.y, w.width = a.width, w.height = a.height;
        w.mapped = a.map_state == IsViewable;
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        // For an 8-bit string property, items is its length in bytes. A window without a role
        // keeps an empty one.
        if (XGetWindowProperty(dpy_, kids[i], roleAtom, 0, 256, False, AnyPropertyType, &type, &format, &items, &after, &data) == Success && data) {
            w.role.assign(reinterpret_cast<char*>(data), items);
            XFree(data);
        }
        out.push_back(w);
    }
    if (kids) XFree(kids);
    return out;
}

std::optional<WindowInfo> Desktop::window(const std::string& role) {
    for (const WindowInfo& w : windows())
        if (w.role == role) return w;
    return std::nullopt;
}

// The predicate is tried at least once, even with a zero timeout, and then every 50 ms.
bool Desktop::waitFor(const std::function<bool()>& pred, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (pred()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(50ms);
    }
}

bool Desktop::waitMapped(const std::string& role, std::chrono::milliseconds timeout) {
    return waitFor([&] { const auto w = window(role); return w && w->mapped; }, timeout);
}

bool Desktop::waitUnmapped(const std::string& role, std::chrono::milliseconds timeout) {
    return waitFor([&] { const auto w = window(role); return !w || !w->mapped; }, timeout);
}

std::vector<QRect> Desktop::shape(XWindowId w) {
    int count = 0, ordering = 0;
    // Empty when the window has no bounding rectangles or the call returns none.
    XRectangle* r = XShapeGetRectangles(dpy_, w, ShapeBounding, &count, &ordering);
    std::vector<QRect> out;
    for (int i = 0; r && i < count; ++i) out.emplace_back(r[i].x, r[i].y, r[i].width, r[i].height);
    if (r) XFree(r);
    return out;
}

void Desktop::moveTo(int x, int y) {
    XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), x, y, CurrentTime);
    XSync(dpy_, False);
}

void Desktop::click(int x, int y, int button) {
    moveTo(x, y);
    // The pause lets the program see the pointer in place before the press; the button is then
    // held for 40 ms.
    settle(60);
    XTestFakeButtonEvent(dpy_, button, True, CurrentTime);
    XSync(dpy_, False);
    std::this_thread::sleep_for(40ms);
    XTestFakeButtonEvent(dpy_, button, False, CurrentTime);
    XSync(dpy_, False);
    settle();
}

void Desktop::key(const char* keysym) {
    const KeySym ks = XStringToKeysym(keysym);
    const KeyCode kc = XKeysymToKeycode(dpy_, ks);
    // Shift is added when the keycode's first symbol is not the one asked for. For "A", the
    // keycode found carries a at that level, so Shift is pressed.
    const bool shift = XkbKeycodeToKeysym(dpy_, kc, 0, 0) != ks;
    const KeyCode sh = XKeysymToKeycode(dpy_, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(dpy_, sh, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, kc, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, kc, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(dpy_, sh, False, CurrentTime);
    XSync(dpy_, False);
    std::this_thread::sleep_for(20ms);
}

void Desktop::type(const std::string& ascii) {
    for (char c : ascii) {
        // Each character is looked up as a keysym name, which is the character itself for letters
        // and digits; a space needs its name.
        if (c == ' ')
            key("space");
        else
            key(std::string(1, c).c_str());
    }
    settle();
}

void Desktop::settle(int ms) {
    XSync(dpy_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QImage Desktop::screenshot() {
    const Window root = DefaultRootWindow(dpy_);
    XWindowAttributes a;
    XGetWindowAttributes(dpy_, root, &a);
    XImage* img = XGetImage(dpy_, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return {};
    QImage out(a.width, a.height, QImage::Format_RGB32);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) out.setPixel(x, y, 0xFF000000u | uint32_t(XGetPixel(img, x, y) & 0xFFFFFF));
    XDestroyImage(img);
    return out;
}

std::string Desktop::saveScreenshot(const std::string& name) {
    const std::string path = work_ + "/" + name + ".png";
    screenshot().save(QString::fromStdString(path));
    return path;
}

size_t Desktop::audioMark() {
    std::error_code ec;
    const auto n = fs::file_size(work_ + "/sink.raw", ec);
    // Rounded down to whole 4-byte frames so that audioSince starts at a frame boundary: 1003
    // bytes give 1000. A missing file gives 0.
    return ec ? 0 : size_t(n) & ~size_t(3);
}

Level Desktop::audioSince(size_t mark) {
    std::ifstream in(work_ + "/sink.raw", std::ios::binary);
    in.seekg(std::streamoff(mark));
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Both channels are taken as one stream of 16-bit samples; a trailing odd byte is dropped.
    const size_t n = bytes.size() / 2;
    Level l;
    if (n == 0) return l;
    double sum = 0;
    size_t full = 0;
    int peak = 0;
    for (size_t i = 0; i < n; ++i) {
        int16_t s;
        std::memcpy(&s, &bytes[2 * i], 2);
        const int a = std::abs(int(s));
        peak = std::max(peak, a);
        if (a >= 32767) ++full;
        sum += double(s) * double(s);
    }
    // Normalised to full scale, then converted to decibels. Samples all at 16384 give 0.5, about
    // -6 dB; silence gives -200.
    const double rms = std::sqrt(sum / double(n)) / 32768.0;
    l.rmsDb = rms > 0 ? 20 * std::log10(rms) : -200;
    l.peak = peak / 32768.0;
    l.clipped = double(full) / double(n);
    return l;
}

std::optional<Level> Desktop::waitSound(size_t mark, double db, std::chrono::milliseconds timeout) {
    std::optional<Level> got;
    waitFor([&] {
        // Half a second of sound at least, so that the level is a level and not a click.
        if (audioMark() < mark + 44100 * 4 / 2) return false;
        const Level l = audioSince(mark);
        // got is set only once a level passes db, so the result is nullopt when the timeout comes
        // first.
        if (l.rmsDb > db) got = l;
        return got.has_value();
    }, timeout);
    return got;
}

// ---- Program ----

Program::Program(Desktop& desktop, const std::string& folderName, const std::string& settingsLine) : desktop_(desktop) {
    folder_ = desktop.workDir() + "/" + folderName;
    fs::create_directories(folder_);
    // The binary is copied afresh each time, replacing an earlier copy in the same folder.
    fs::copy_file(BinDir() + "/brevan", folder_ + "/brevan", fs::copy_options::overwrite_existing);
    if (fs::exists(BinDir() + "/aide.pdf")) fs::copy_file(BinDir() + "/aide.pdf", folder_ + "/aide.pdf", fs::copy_options::overwrite_existing);
    // The line gets the CR LF that ends the settings file's line.
    writeFile("parametre.tmb", settingsLine + "\r\n");
}

Program::~Program() { proc_.reset(); }

void Program::start() {
    proc_ = std::make_unique<Process>(std::vector<std::string>{folder_ + "/brevan"}, desktop_.clientEnv(), folder_, folder_ + "/brevan.log");
}

std::string Program::readFile(const std::string& name) const { return Slurp(folder_ + "/" + name); }

void Program::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(folder_ + "/" + name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string Program::log() const { return Slurp(folder_ + "/brevan.log"); }

std::pair<int, int> Program::at(const std::string& role, double twipsX, double twipsY) {
    const auto w = desktop_.window(role);
    if (!w) throw std::runtime_error("no window " + role);
    // Twips become pixels at 15 per pixel, measured from the window's top-left corner: 1215 twips
    // give 81 px.
    return {w->x + int(std::lround(twipsX / 15)), w->y + int(std::lround(twipsY / 15))};
}

void Program::clickAt(const std::string& role, double twipsX, double twipsY) {
    const auto [x, y] = at(role, twipsX, twipsY);
    desktop_.click(x, y);
}

}  // namespace e2e

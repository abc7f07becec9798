// The picture loader: reads a picture resource of a module file and decodes it.
//
// One object serves one picture: set FileName to the module file (the program's own
// executable), call LoadResPicture(type, name), keep the picture, drop the object.
// The resource's bytes are served to the decoder as a stream: "lt", 0, 0, the byte count N
// (32-bit little-endian), then the N bytes.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/resources/resources.h"

class ResPicture {
public:
    // Stream results.
    enum HResult : int32_t { S_OK = 0, S_FALSE = 1, STG_E_INVALIDFUNCTION = int32_t(0x80030001), STG_E_SEEKERROR = int32_t(0x80030019) };
    static constexpr int32_t kErrCannotOpen = int32_t(0x80040000);
    static constexpr int32_t kErrResource = int32_t(0x80040001);

    ResPicture() = default;
    ~ResPicture();
    ResPicture(const ResPicture&) = delete;
    ResPicture& operator=(const ResPicture&) = delete;

    QString FileName() const { return m_FileName; }
    void setFileName(const QString& New_FileName);  // raises VbError 0x80040000
    int32_t hInstance() const { return int32_t(m_hInstance); }
    void sethInstance(int32_t New_hInstance);
    // Type first, then name; each a text or a number. Raises VbError.
    Picture LoadResPicture(const QVariant& ResType, const QVariant& ID);

    // The stream the decoder reads.
    int32_t Read(void* pv, uint32_t cb, uint32_t* pcbRead);
    int32_t Seek(int64_t offset, uint32_t origin, uint64_t* newPosition);
    int32_t Write(const void*, uint32_t, uint32_t* pcbWritten);
    int32_t SetSize(uint64_t) { return S_OK; }
    int32_t CopyTo(ResPicture*, uint64_t, uint64_t*, uint64_t*) { return S_OK; }
    int32_t Commit(uint32_t) { return S_OK; }
    int32_t Revert() { return S_OK; }
    int32_t LockRegion(uint64_t, uint64_t, uint32_t) { return S_OK; }
    int32_t UnlockRegion(uint64_t, uint64_t, uint32_t) { return S_OK; }
    int32_t Stat(void*, uint32_t) { return S_OK; }
    int32_t Clone(ResPicture** out) {
        if (out) *out = nullptr;
        return S_OK;
    }

    // The decoder that reads the stream; tests replace it to look at the stream.
    using Decoder = std::function<Picture(ResPicture& stream)>;
    static void SetDecoder(Decoder d);
    static Picture DefaultDecoder(ResPicture& stream);

private:
    void freeModule();
    static res::ResId ToResId(const QVariant& v);

    res::HMODULE m_hInstance = 0;
    QString m_FileName;
    std::vector<uint8_t> m_Data;
    int32_t m_Pos = 0;
};

// The usual call: one picture of the program's own executable, or a null picture when it
// cannot be read (the caller's picture is then left empty and the program goes on).
Picture LoadPictureResource(const QString& type, const QString& name);

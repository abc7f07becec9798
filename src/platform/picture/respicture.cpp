/*
 * Loads one picture resource from one of three sources: a module file that this object opens
 * through the res layer, a handle set directly, or, with no handle, the program's own executable.
 * LoadResPicture copies the resource bytes into m_Data behind an eight-byte header and runs the
 * decoder over this object as a stream. It then clears m_Data, whether decoding returns or throws.
 * Read and Seek serve that buffer through m_Pos, and the other stream calls report success without
 * touching it; one static decoder serves every object.
 */
#include "platform/picture/respicture.h"

#include <cstring>
#include <limits>

#include "platform/forms/vb.h"

namespace {
ResPicture::Decoder g_decoder;
}

ResPicture::~ResPicture() { freeModule(); }

void ResPicture::freeModule() {
    // Only a module opened through setFileName is released. A handle given to sethInstance, which
    // clears the file name, is neither freed nor reset here.
    if (!m_FileName.isEmpty() && m_hInstance) res::FreeLibrary(m_hInstance);
    if (!m_FileName.isEmpty()) m_hInstance = 0;
}

void ResPicture::setFileName(const QString& New_FileName) {
    freeModule();
    m_FileName = New_FileName;
    // The name is kept even when opening fails, and the handle is then 0.
    m_hInstance = res::LoadLibraryEx(New_FileName.toLocal8Bit().toStdString());
    if (!m_hInstance)
        throw VbError(kErrCannotOpen, QStringLiteral("Cannot open %1. GetLastError returns: %2").arg(New_FileName).arg(res::GetLastError()));
}

void ResPicture::sethInstance(int32_t New_hInstance) {
    freeModule();
    m_hInstance = res::HMODULE(New_hInstance);
    m_FileName.clear();
}

res::ResId ResPicture::ToResId(const QVariant& v) {
    // A value that reads as a number is an integer identifier.
    const QString text = v.toString();
    // "12" and " 7 " become integer identifiers, "2.6" becomes 3, and "-1" wraps to 4294967295;
    // anything else is kept as text.
    if (const auto n = ToWholeNumber(text)) return res::ResId::Int(uint32_t(*n));
    return res::ResId::Text(text.toLocal8Bit().toStdString());
}

Picture ResPicture::LoadResPicture(const QVariant& ResType, const QVariant& ID) {
    const res::ResId type = ToResId(ResType), name = ToResId(ID);
    std::vector<uint8_t> bytes;
    if (m_hInstance) {
        // FindResource takes the name before the type, the reverse of this method's arguments.
        const res::HRSRC r = res::FindResource(m_hInstance, name, type);
        if (!r) throw VbError(kErrResource, QStringLiteral("The resource was not found. GetLastError: %1").arg(res::GetLastError()));
        const res::HGLOBAL g = res::LoadResource(m_hInstance, r);
        if (!g) throw VbError(kErrResource, QStringLiteral("The resource cannot be loaded. GetLastError: %1").arg(res::GetLastError()));
        const uint8_t* p = res::LockResource(g);
        bytes.assign(p, p + res::SizeofResource(m_hInstance, r));
        res::FreeResource(g);
    } else {
        // No module: the program's own executable.
        auto own = res::ReadResource(App::ExePath().toStdString(), type, name);
        if (!own) throw VbError(kErrResource, QStringLiteral("The resource was not found. GetLastError: %1").arg(res::GetLastError()));
        bytes = std::move(*own);
    }
    const uint32_t n = uint32_t(bytes.size());
    // For a 300-byte resource, bytes 4 to 7 become 0x2C, 0x01, 0, 0, and bytes 2 and 3 stay 0 from
    // the fill.
    m_Data.assign(8 + bytes.size(), 0);
    std::memcpy(m_Data.data() + 8, bytes.data(), bytes.size());
    m_Data[0] = 0x6C;
    m_Data[1] = 0x74;
    for (int i = 0; i < 4; ++i) m_Data[4 + i] = uint8_t(n >> (8 * i));
    Picture pic;
    try {
        pic = g_decoder ? g_decoder(*this) : DefaultDecoder(*this);
    } catch (...) {
        m_Data.clear();
        throw;
    }
    m_Data.clear();
    return pic;
}

int32_t ResPicture::Read(void* pv, uint32_t cb, uint32_t* pcbRead) {
    const int64_t length = int64_t(m_Data.size());
    // Seek may leave the position outside the buffer; a read from there fails and reads nothing.
    if (m_Pos < 0 || m_Pos > length) {
        if (pcbRead) *pcbRead = 0;
        return STG_E_INVALIDFUNCTION;
    }
    uint64_t count = cb;
    // A read past the end is cut short but still returns S_OK, so callers compare pcbRead with cb.
    if (uint64_t(m_Pos) + count > uint64_t(length)) count = uint64_t(length - m_Pos);
    if (count) std::memcpy(pv, m_Data.data() + m_Pos, count);
    m_Pos += int32_t(count);
    if (pcbRead) *pcbRead = uint32_t(count);
    return S_OK;
}

int32_t ResPicture::Seek(int64_t offset, uint32_t origin, uint64_t* newPosition) {
    int64_t pos = m_Pos;
    const int64_t length = int64_t(m_Data.size());
    bool overflow = false;
    // Origin 0 is the start, 1 the current position and 2 the end, and any other origin keeps the
    // position. The result must fit in 32 bits but is not held inside the buffer.
    switch (origin) {
        case 0: pos = offset; break;
        case 1: overflow = __builtin_add_overflow(int64_t(m_Pos), offset, &pos); break;
        case 2: overflow = __builtin_add_overflow(length, offset, &pos); break;
        default: break;
    }
    if (overflow || pos > std::numeric_limits<int32_t>::max() || pos < std::numeric_limits<int32_t>::min()) return STG_E_SEEKERROR;
    m_Pos = int32_t(pos);
    if (newPosition) *newPosition = uint64_t(int64_t(m_Pos));
    return S_OK;
}

int32_t ResPicture::Write(const void*, uint32_t, uint32_t* pcbWritten) {
    if (pcbWritten) *pcbWritten = 0;
    return S_OK;
}

void ResPicture::SetDecoder(Decoder d) { g_decoder = std::move(d); }

Picture ResPicture::DefaultDecoder(ResPicture& s) {
    uint8_t header[8];
    uint32_t got = 0;
    // The header must match what LoadResPicture writes, or the picture is invalid (error 481).
    if (s.Read(header, 8, &got) != S_OK || got != 8 || header[0] != 0x6C || header[1] != 0x74 || header[2] || header[3])
        throw VbError(481, QStringLiteral("Invalid picture"));
    const uint32_t n = uint32_t(header[4]) | (uint32_t(header[5]) << 8) | (uint32_t(header[6]) << 16) | (uint32_t(header[7]) << 24);
    std::vector<uint8_t> body(n);
    // A zero count skips the read, and the empty body then fails to decode and raises 481.
    if (n && (s.Read(body.data(), n, &got) != S_OK || got != n)) throw VbError(481, QStringLiteral("Invalid picture"));
    Picture pic = DecodePicture(body.data(), body.size());
    if (pic.isNull()) throw VbError(481, QStringLiteral("Invalid picture"));
    return pic;
}

Picture LoadPictureResource(const QString& type, const QString& name) {
    try {
        ResPicture loader;
        loader.setFileName(App::ExePath());
        return loader.LoadResPicture(type, name);
    } catch (const VbError&) {
        return {};
    }
}

#include "platform/picture/picture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include "platform/forms/vb.h"
#include "platform/resources/resources.h"

int64_t Picture::point(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    const QRgb c = image_.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

const QPixmap& Picture::pixmap() const {
    if (pixmap_.isNull() && !image_.isNull()) pixmap_ = QPixmap::fromImage(image_);
    return pixmap_;
}

Picture DecodePicture(const uint8_t* data, size_t size) {
    QImage img;
    if (!img.loadFromData(data, int(size))) return {};
    // Keep 24-bit pictures in a format whose pixels read back exactly.
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32) img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return Picture(std::move(img));
}

Picture DesignPicture(const char* name) {
    // Kept for the executable that the pictures come from, known by its real file (a link
    // to it reads the same pictures) and its date and size. Another executable empties the
    // cache, so that it holds one program's pictures at most.
    static QHash<QByteArray, Picture> cache;
    static QByteArray module;
    const QString exe = App::ExePath();
    const QFileInfo info(exe);
    const QByteArray identity = (info.exists() ? info.canonicalFilePath() : exe).toUtf8() + '\n' +
                                QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n' + QByteArray::number(info.size());
    if (identity != module) {
        cache.clear();
        module = identity;
    }
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    Picture pic;
    if (auto bytes = res::ReadResource(exe.toStdString(), res::ResId::Text("DESIGN"), res::ResId::Text(name)))
        pic = DecodePicture(bytes->data(), bytes->size());
    cache.insert(name, pic);
    return pic;
}

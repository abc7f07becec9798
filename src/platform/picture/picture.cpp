#include "platform/picture/picture.h"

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
    static QHash<QByteArray, Picture> cache;
    const QByteArray key = App::ExePath().toUtf8() + '\n' + name;
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    Picture pic;
    if (auto bytes = res::ReadResource(App::ExePath().toStdString(), res::ResId::Text("DESIGN"), res::ResId::Text(name)))
        pic = DecodePicture(bytes->data(), bytes->size());
    cache.insert(key, pic);
    return pic;
}

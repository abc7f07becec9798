// A displayable picture: what a window, an image or a picture box shows.
#pragma once

#include <QImage>
#include <QPixmap>
#include <cstdint>

class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image) : image_(std::move(image)) {}

    bool isNull() const { return image_.isNull(); }
    int width() const { return image_.width(); }    // pixels
    int height() const { return image_.height(); }  // pixels
    // The colour of pixel (x, y) as 0x00BBGGRR; -1 outside the picture.
    int64_t point(int x, int y) const;
    const QImage& image() const { return image_; }
    // Cached conversion for drawing.
    const QPixmap& pixmap() const;

    bool operator==(const Picture& o) const { return image_.cacheKey() == o.image_.cacheKey(); }

private:
    QImage image_;
    mutable QPixmap pixmap_;
};

// Decodes JPEG or BMP bytes; a null picture when they do not decode.
Picture DecodePicture(const uint8_t* data, size_t size);

// A design picture of the program's windows, read once from the executable (type "DESIGN")
// and kept while the program folder holds that same executable; a null picture when it is
// missing.
Picture DesignPicture(const char* name);

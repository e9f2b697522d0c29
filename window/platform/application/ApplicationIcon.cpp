/*
 * Builds one icon out of the compiled-in pixel arrays, a pixmap for each image.
 */
#include "platform/application/ApplicationIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "IconPixels.h"

namespace platform {

QIcon ApplicationIcon() {
    QIcon application;
    for (const icon::Image& image : icon::kImages) {
        // This constructor wraps the array without copying it. Each image is square, so size
        // serves as width and height.
        const QImage pixels(reinterpret_cast<const uchar*>(image.pixels), image.size, image.size,
                            QImage::Format_ARGB32);
        application.addPixmap(QPixmap::fromImage(pixels));
    }
    return application;
}

}  // namespace platform

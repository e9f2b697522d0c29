// Checks Stubwright.ico: the header fields Windows picks an image by, that Qt reads every image
// back as the pixels drawn in palette.txt and pixels-*.txt, and that the icon theme's PNGs are
// those images.
#include <QColor>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>

#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <QtEndian>
#include "platform/application/ApplicationIcon.h"

namespace {

// ICON_DIR and PNG_DIR must be macros that expand to string literals, as QStringLiteral takes
// nothing else.
const QString iconDir = QStringLiteral(ICON_DIR);
const QString iconPath = iconDir + QStringLiteral("/Stubwright.ico");
const QString pngDir = QStringLiteral(PNG_DIR);
constexpr int imageCount = 3;
// The order matters: it is the order of the images in the icon file, and a test's index picks both
// the size here and the image there.
constexpr int sizes[imageCount] = {48, 32, 16};
constexpr char transparent = '.';

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Ends the whole run, so that a missing file is not taken for an empty one.
        qFatal("cannot open %s", qPrintable(path));
    }
    return file.readAll();
}

// The icon format stores its numbers little-endian. Reading through the pointer works on any host
// and at any alignment, but the caller must keep both bytes inside the data.
quint16 word(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 dword(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint32>(data.constData() + at);
}

// 4-bpp XOR rows and 1-bpp AND rows, each padded to whole 32-bit words.
qsizetype imageBytes(int size) {
    // Rounds up to whole 32-bit words: 48 pixels at 4 bits are 192 bits or 24 bytes, and at 1 bit
    // they are 48 bits, rounded up to 64, or 8 bytes.
    const auto rowBytes = [](int bits) { return (bits + 31) / 32 * 4; };
    // A 40-byte bitmap header, 16 colours of 4 bytes, then both bitmaps. Size 48 gives 104 + 48 *
    // (24 + 8) = 1640 bytes; size 32 gives 744 and size 16 gives 296.
    return 40 + 16 * 4 + size * (rowBytes(4 * size) + rowBytes(size));
}

QHash<char, QRgb> readPalette() {
    QHash<char, QRgb> palette;
    const auto lines = QString::fromLatin1(readAll(iconDir + "/palette.txt")).split('\n');
    for (const QString& line : lines) {
        // simplified turns each run of blanks into one space, so the palette's columns may be
        // padded freely.
        const auto fields = line.simplified().split(' ');
        // Skips blank lines and comments, which means that '#' cannot stand for a colour.
        if (fields.size() < 2 || fields[0].startsWith('#')) {
            continue;
        }
        palette.insert(fields[0].at(0).toLatin1(), QColor::fromString(fields[1]).rgb());
    }
    return palette;
}

QStringList readPixels(int size) {
    // Dropping empty parts keeps the file's last line break from counting as a further row.
    return QString::fromLatin1(readAll(iconDir + QString("/pixels-%1.txt").arg(size)))
        .split('\n', Qt::SkipEmptyParts);
}

// Image INDEX of Stubwright.ico as Qt reads it, in one pixel format for comparing; null if unread.
QImage IconImage(int index) {
    QImageReader reader(iconPath);
    // The null image returned here must be checked by the caller, since two null images compare
    // equal.
    if (!reader.jumpToImage(index)) {
        return {};
    }
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class IconFileTest : public QObject {
    Q_OBJECT

private slots:
    void directoryHoldsThreeImages() {
        const QByteArray ico = readAll(iconPath);
        QCOMPARE(word(ico, 0), 0);  // reserved
        QCOMPARE(word(ico, 2), 1);  // icon, not cursor
        QCOMPARE(word(ico, 4), imageCount);
        // Sums the 6-byte header, three 16-byte entries and the images: 54 + 1640 + 744 + 296 =
        // 2734. An exact match of the file size rules out padding or trailing bytes.
        qsizetype end = 6 + 16 * imageCount;
        for (int size : sizes) {
            end += imageBytes(size);
        }
        QCOMPARE(ico.size(), end);
    }

    // One row for each image, named by its size; the other tests that go image by image borrow
    // these rows.
    void entryAndBitmapHeader_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        for (int index = 0; index < imageCount; ++index) {
            QTest::addRow("%d px", sizes[index]) << index << sizes[index];
        }
    }

    void entryAndBitmapHeader() {
        QFETCH(int, index);
        QFETCH(int, size);
        const QByteArray ico = readAll(iconPath);
        // The entries follow the 6-byte header, 16 bytes each, so image 2 has its entry at byte
        // 38.
        const qsizetype entry = 6 + 16 * index;
        QCOMPARE(quint8(ico[entry]), size);      // bWidth
        QCOMPARE(quint8(ico[entry + 1]), size);  // bHeight
        QCOMPARE(quint8(ico[entry + 2]), 16);    // bColorCount
        QCOMPARE(quint8(ico[entry + 3]), 0);     // bReserved
        QCOMPARE(word(ico, entry + 4), 1);       // wPlanes
        QCOMPARE(word(ico, entry + 6), 4);       // wBitCount
        QCOMPARE(dword(ico, entry + 8), quint32(imageBytes(size)));
        // The images must lie back to back in directory order: image 0 starts at 54, image 1 at 54
        // + 1640 = 1694, image 2 at 1694 + 744 = 2438.
        qsizetype offset = 6 + 16 * imageCount;
        for (int before = 0; before < index; ++before) {
            offset += imageBytes(sizes[before]);
        }
        QCOMPARE(dword(ico, entry + 12), quint32(offset));

        QCOMPARE(dword(ico, offset), 40u);                    // biSize
        QCOMPARE(dword(ico, offset + 4), quint32(size));      // biWidth
        QCOMPARE(dword(ico, offset + 8), quint32(2 * size));  // biHeight: XOR and AND bitmaps
        QCOMPARE(word(ico, offset + 12), 1);                  // biPlanes
        QCOMPARE(word(ico, offset + 14), 4);                  // biBitCount
        QCOMPARE(dword(ico, offset + 16), 0u);                // biCompression: BI_RGB
    }

    // Qt Test takes a test's rows from the function of the same name ending in _data, so each test
    // needs its own even when the rows are shared.
    void qtReadsThePixelsDrawn_data() { entryAndBitmapHeader_data(); }

    void qtReadsThePixelsDrawn() {
        QFETCH(int, index);
        QFETCH(int, size);
        const QHash<char, QRgb> palette = readPalette();
        const QStringList rows = readPixels(size);
        // Checked before the loop, which indexes rows by y up to the size.
        QCOMPARE(rows.size(), size);

        QImageReader reader(iconPath);
        QCOMPARE(reader.imageCount(), imageCount);
        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        // Converting a null image gives a null image, so a failed read still shows after the
        // conversion.
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const char drawn = rows[y].at(x).toLatin1();
                const QRgb read = image.pixel(x, y);
                // For a transparent pixel only the alpha counts, as its colour is never seen.
                // Elsewhere the whole value must match, with the palette's colour made fully
                // opaque.
                const bool same = drawn == transparent
                                      ? qAlpha(read) == 0
                                      : read == (palette.value(drawn) | 0xff000000u);
                QVERIFY2(same, qPrintable(QString("pixel %1,%2 drawn '%3' read #%4")
                                              .arg(x)
                                              .arg(y)
                                              .arg(drawn)
                                              .arg(read, 8, 16, QChar('0'))));
            }
        }
    }

    void themePngIsTheIconsImage_data() { entryAndBitmapHeader_data(); }

    void themePngIsTheIconsImage() {
        QFETCH(int, index);
        QFETCH(int, size);
        const QImage fromIcon = IconImage(index);
        // Comes before the comparison so that two failed reads cannot pass as equal images.
        QVERIFY(!fromIcon.isNull());
        const QString pngPath = pngDir + QString("/Stubwright-%1.png").arg(size);
        QImageReader pngReader(pngPath, "png");
        const QImage png = pngReader.read();
        QVERIFY2(!png.isNull(), qPrintable(pngPath + ": " + pngReader.errorString()));
        QCOMPARE(png.size(), QSize(size, size));
        // Asked of the image as read: after the conversion below, any image would have an alpha
        // channel.
        QVERIFY(png.hasAlphaChannel());
        QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), fromIcon);
    }

    // The window's icon, compiled in, holds the icon's images pixel for pixel.
    void compiledInIconIsTheIconsImage_data() { entryAndBitmapHeader_data(); }

    void compiledInIconIsTheIconsImage() {
        QFETCH(int, index);
        QFETCH(int, size);
        const QImage fromIcon = IconImage(index);
        // An icon that failed to load would give a null image too, and the two would compare equal
        // without this check.
        QVERIFY(!fromIcon.isNull());
        // QIcon shrinks a larger image when the size asked for is absent but does not enlarge a
        // smaller one, so a missing image shows up as different pixels or a different size.
        const QImage compiledIn = platform::ApplicationIcon()
                                      .pixmap(QSize(size, size))
                                      .toImage()
                                      .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(compiledIn, fromIcon);
    }

    void iconOffersEverySize() {
        const QIcon icon(iconPath);
        const QList<QSize> available = icon.availableSizes();
        for (int size : sizes) {
            // Looks for the size among those the file offers, since pixmap alone could answer with
            // a larger image scaled down.
            QVERIFY2(available.contains(QSize(size, size)), qPrintable(QString::number(size)));
            QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
        }
    }
};

// Supplies the application object that QPixmap needs before any pixmap can be made.
QTEST_MAIN(IconFileTest)
#include "IconFileTest.moc"

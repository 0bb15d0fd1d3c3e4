// Font substitutes and sizes, and the pictures built into the program. Runs with QT_FONT_DPI=75, as under a
// bare X server, to show that sizes do not follow the screen's logical DPI.

#include "design/Palette16.h"
#include "forms/drawing/Fonts.h"
#include "forms/drawing/Picture.h"
#include "forms/drawing/QtColour.h"
#include "forms/pictures/PictureSources.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <utility>

using namespace quorbel;

Q_DECLARE_METATYPE(quorbel::PictureId)

namespace {

// The smallest rectangle holding every pixel that is not fully transparent, in device pixels.
QRect paintedBounds(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Whether the pixel differs from one of its four neighbours.
bool liesOnAnOutline(const QImage& image, int x, int y)
{
    const QRgb here = image.pixel(x, y);
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) != here) {
            return true;
        }
    }
    return false;
}

// The picture as Qt's SVG renderer draws it to fill the device pixels, on a transparent background.
QImage svgDrawing(PictureId id, QSize devicePixels)
{
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(Picture::resourcePath(id));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    return image;
}

bool isPaletteColour(const QColor& colour)
{
    return std::any_of(palette16.begin(), palette16.end(), [&](Rgb entry) { return toQColor(entry) == colour; });
}

struct SvgElement {
    QString name;
    QXmlStreamAttributes attributes;
};

QList<SvgElement> svgElements(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&file);
    QList<SvgElement> elements;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            elements.append({xml.name().toString(), xml.attributes()});
        }
    }
    return xml.hasError() ? QList<SvgElement>{} : elements;
}

} // namespace

class FontsAndPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    void missingFamiliesGetLookAlikes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("styleHint");
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif" << int(QFont::Serif);
        QTest::newRow("MS Serif") << "MS Serif"
                                  << "Liberation Serif" << int(QFont::Serif);
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans" << int(QFont::SansSerif);
        QTest::newRow("System") << "System"
                                << "Liberation Sans" << int(QFont::SansSerif);
    }

    void missingFamiliesGetLookAlikes()
    {
        QFETCH(QString, family);
        QFETCH(QString, shown);
        QFETCH(int, styleHint);
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            const QFont font = classicFont({family, 12, weight});
            QCOMPARE(int(font.styleHint()), styleHint);
            const QFontInfo info(font);
            QCOMPARE(info.family(), shown);
            QCOMPARE(info.bold(), weight == FontWeight::Bold);
            QVERIFY(!info.italic());
        }
    }

    // A designed family is asked for by its stand-in's name, which Qt finds without a search; what is drawn is what
    // the same font asked for by the designed name through the substitutions draws, to the pixel, with every
    // hinting the captions are measured with, on the machine's fonts and on those without Liberation.
    void drawnAsTheSubstitutionsDraw_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("styleHint");
        for (const auto& [family, hint] :
             {std::pair{"Times New Roman", QFont::Serif}, std::pair{"MS Serif", QFont::Serif},
              std::pair{"MS Sans Serif", QFont::SansSerif}, std::pair{"System", QFont::SansSerif}}) {
            QTest::newRow(family) << QString::fromLatin1(family) << int(hint);
        }
    }

    void drawnAsTheSubstitutionsDraw()
    {
        QFETCH(QString, family);
        QFETCH(int, styleHint);
        const QString text =
            QStringLiteral("Question # 10 of 10  NEXT QUESTION  ÄÖÜäöüß éèêëàâçîôùû ñ¿¡ «»–…×÷ 1,234.5%");
        auto drawn = [&text](const QFont& font) {
            QImage image(900, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(2, 44), text);
            return image;
        };
        for (const double points : {8.25, 12.0, 19.5}) {
            for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
                for (const auto hinting : {QFont::PreferDefaultHinting, QFont::PreferNoHinting,
                                           QFont::PreferVerticalHinting, QFont::PreferFullHinting}) {
                    QFont designed = classicFont({family, points, weight});
                    designed.setHintingPreference(hinting);
                    QFont substituted(family);
                    substituted.setStyleHint(QFont::StyleHint(styleHint));
                    substituted.setPixelSize(designed.pixelSize());
                    substituted.setBold(weight == FontWeight::Bold);
                    substituted.setHintingPreference(hinting);
                    QCOMPARE(QFontInfo(designed).family(), QFontInfo(substituted).family());
                    QVERIFY2(drawn(designed) == drawn(substituted),
                             qPrintable(QStringLiteral("%1 pt, hinting %2").arg(points).arg(int(hinting))));
                }
            }
        }
    }

    // Sizes in points at 96 dots per inch, as whole pixels whatever the screen reports.
    void sizesArePixelsAt96Dpi_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        QTest::newRow("8.25") << 8.25 << 11;
        QTest::newRow("12") << 12.0 << 16;
        QTest::newRow("14.25") << 14.25 << 19;
        QTest::newRow("19.5") << 19.5 << 26;
        QTest::newRow("78.75") << 78.75 << 105;
    }

    void sizesArePixelsAt96Dpi()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        const QFont font = classicFont({QStringLiteral("Times New Roman"), points, FontWeight::Bold});
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(QFontInfo(font).pixelSize(), pixels);
        // Liberation Serif's line is about 1.15 em; a font sized by points at another DPI would miss this.
        const int height = QFontMetrics(font).height();
        QVERIFY2(height >= pixels && height <= pixels * 6 / 5 + 1, qPrintable(QString::number(height)));
    }

    void pictures_data()
    {
        QTest::addColumn<PictureId>("id");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("title") << PictureId::Title << "title.svg" << QSize(646, 381);
        QTest::newRow("program icon") << PictureId::ProgramIcon << "program-icon.svg" << QSize(32, 32);
        QTest::newRow("palette icon") << PictureId::PaletteIcon << "palette-icon.svg" << QSize(32, 32);
        QTest::newRow("straight face") << PictureId::FaceStraight << "face-straight.svg" << QSize(32, 32);
        QTest::newRow("smiling face") << PictureId::FaceSmile << "face-smile.svg" << QSize(32, 32);
        QTest::newRow("loudspeaker") << PictureId::Speaker << "speaker.svg" << QSize(24, 22);
        QTest::newRow("ear") << PictureId::Ear << "ear.svg" << QSize(32, 32);
    }

    // Each picture is built in, is drawn at its own size and renders crisp for a doubled pixel ratio.
    void pictures()
    {
        QFETCH(PictureId, id);
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QCOMPARE(Picture::resourcePath(id), QStringLiteral(":/pictures/") + file);
        const QSvgRenderer renderer(Picture::resourcePath(id));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), size);
        QCOMPARE(Picture(id).size(), size);

        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = Picture(id).pixmap(ratio);
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            QCOMPARE(pixmap.size(), size * ratio);
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
            const QImage image = pixmap.toImage();
            bool painted = false;
            for (int y = 0; y < image.height() && !painted; ++y) {
                for (int x = 0; x < image.width() && !painted; ++x) {
                    painted = image.pixelColor(x, y).alpha() > 0;
                }
            }
            QVERIFY(painted);
        }
    }

    // At a doubled pixel ratio the picture fills twice as many device pixels each way, not just the top-left
    // quarter of a larger pixmap.
    void picturesScaleWithThePixelRatio_data() { pictures_data(); }
    void picturesScaleWithThePixelRatio()
    {
        QFETCH(PictureId, id);
        const QRect single = paintedBounds(Picture(id).pixmap(1.0));
        const QRect doubled = paintedBounds(Picture(id).pixmap(2.0));
        QVERIFY(!single.isEmpty());
        // Antialiased edges may round to a neighbouring device pixel.
        const auto near = [](int shown, int expected) { return qAbs(shown - expected) <= 2; };
        const QString seen = QStringLiteral("1x %1,%2 %3x%4; 2x %5,%6 %7x%8")
                                 .arg(single.x())
                                 .arg(single.y())
                                 .arg(single.width())
                                 .arg(single.height())
                                 .arg(doubled.x())
                                 .arg(doubled.y())
                                 .arg(doubled.width())
                                 .arg(doubled.height());
        QVERIFY2(near(doubled.left(), 2 * single.left()) && near(doubled.top(), 2 * single.top()) &&
                     near(doubled.right() + 1, 2 * (single.right() + 1)) &&
                     near(doubled.bottom() + 1, 2 * (single.bottom() + 1)),
                 qPrintable(seen));
    }

    // Drawn for the finer grid, not enlarged: at a doubled pixel ratio the outlines take the in-between positions
    // that a picture of whole pixels cannot, so many of the 2 × 2 device-pixel blocks along them are not of one
    // colour. A picture drawn as pixel-sized squares (steps instead of curves) has all but none such blocks and
    // looks blocky beside the others.
    void picturesAreDrawnForTheFinerGrid_data()
    {
        // The pictures the windows show; the program's icon is only a window icon, drawn at the icon sizes.
        QTest::addColumn<PictureId>("id");
        QTest::newRow("title") << PictureId::Title;
        QTest::newRow("palette icon") << PictureId::PaletteIcon;
        QTest::newRow("straight face") << PictureId::FaceStraight;
        QTest::newRow("smiling face") << PictureId::FaceSmile;
        QTest::newRow("loudspeaker") << PictureId::Speaker;
        QTest::newRow("ear") << PictureId::Ear;
    }
    void picturesAreDrawnForTheFinerGrid()
    {
        QFETCH(PictureId, id);
        const QImage single = Picture(id).pixmap(1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage doubled = Picture(id).pixmap(2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        int outlineBlocks = 0;
        int finerBlocks = 0;
        for (int y = 0; y < single.height(); ++y) {
            for (int x = 0; x < single.width(); ++x) {
                if (!liesOnAnOutline(single, x, y)) {
                    continue;
                }
                ++outlineBlocks;
                const QRgb corner = doubled.pixel(2 * x, 2 * y);
                if (doubled.pixel(2 * x + 1, 2 * y) != corner || doubled.pixel(2 * x, 2 * y + 1) != corner ||
                    doubled.pixel(2 * x + 1, 2 * y + 1) != corner) {
                    ++finerBlocks;
                }
            }
        }
        QVERIFY(outlineBlocks > 0);
        const double share = static_cast<double>(finerBlocks) / outlineBlocks;
        QVERIFY2(share >= 0.25, qPrintable(QStringLiteral("%1 of %2 blocks").arg(finerBlocks).arg(outlineBlocks)));
    }

    // A picture shown on screens of different pixel ratios renders afresh for each.
    void pictureFollowsTheRatioAskedFor()
    {
        const Picture picture(PictureId::Ear);
        const QImage single = Picture(PictureId::Ear).pixmap(1.0).toImage();
        const QImage doubled = Picture(PictureId::Ear).pixmap(2.0).toImage();
        for (const qreal ratio : {2.0, 1.0, 2.0, 1.0}) {
            const QPixmap pixmap = picture.pixmap(ratio);
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            QCOMPARE(pixmap.size(), QSize(32, 32) * ratio);
            QCOMPARE(pixmap.toImage(), ratio == 1.0 ? single : doubled);
        }
    }

    // The build draws each picture ready at its designed size for pixel ratios 1 and 2, and a window icon at the
    // icon sizes too; each is the picture as Qt's SVG renderer draws it, pixel for pixel. The sizes shown at ratio 1
    // are drawn from the program's own file, neither unpacked nor copied.
    void prerenderedPicturesAreTheSvgDrawings_data()
    {
        QTest::addColumn<PictureId>("id");
        QTest::addColumn<QList<QSize>>("unpacked");
        QTest::addColumn<QList<QSize>>("packed");
        const QList<QSize> icon{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        QTest::newRow("title") << PictureId::Title << QList<QSize>{{646, 381}} << QList<QSize>{{1292, 762}};
        QTest::newRow("program icon") << PictureId::ProgramIcon << icon << QList<QSize>{};
        QTest::newRow("palette icon") << PictureId::PaletteIcon << icon << QList<QSize>{};
        QTest::newRow("straight face") << PictureId::FaceStraight << QList<QSize>{{32, 32}} << QList<QSize>{{64, 64}};
        QTest::newRow("smiling face") << PictureId::FaceSmile << QList<QSize>{{32, 32}} << QList<QSize>{{64, 64}};
        QTest::newRow("loudspeaker") << PictureId::Speaker << QList<QSize>{{24, 22}} << QList<QSize>{{48, 44}};
        QTest::newRow("ear") << PictureId::Ear << QList<QSize>{{32, 32}} << QList<QSize>{{64, 64}};
    }
    void prerenderedPicturesAreTheSvgDrawings()
    {
        QFETCH(PictureId, id);
        QFETCH(QList<QSize>, unpacked);
        QFETCH(QList<QSize>, packed);
        QList<QSize> listed[2];
        for (const pictures::PrerenderedSize& size : pictures::prerenderedSizes(id)) {
            listed[size.packing == pictures::Packing::Unpacked ? 0 : 1].append(size.devicePixels);
        }
        const auto sorted = [](QList<QSize> sizes) {
            std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
            return sizes;
        };
        QCOMPARE(sorted(listed[0]), sorted(unpacked));
        QCOMPARE(sorted(listed[1]), sorted(packed));
        for (const QSize size : unpacked + packed) {
            const std::optional<QImage> ready = Picture::prerendered(id, size);
            QVERIFY2(ready.has_value(), qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
            QCOMPARE(ready->format(), QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(*ready, svgDrawing(id, size));
            const QResource resource(QStringLiteral(":/prerendered/") + pictures::prerenderedName(id, size));
            QCOMPARE(ready->constBits() == resource.data(), unpacked.contains(size));
        }
    }

    // At every pixel ratio a picture shows as Qt's SVG renderer draws it at that ratio: ready drawn by the build
    // where it drew that size, drawn now from the SVG file (through Qt's SVG image plugin) at the others.
    void picturesShowAsTheSvgDrawsThem_data()
    {
        QTest::addColumn<PictureId>("id");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("readyDrawn");
        QTest::newRow("title 1") << PictureId::Title << 1.0 << true;
        QTest::newRow("title 1.5") << PictureId::Title << 1.5 << false;
        QTest::newRow("title 2") << PictureId::Title << 2.0 << true;
        QTest::newRow("title 2.25") << PictureId::Title << 2.25 << false;
        QTest::newRow("ear 1") << PictureId::Ear << 1.0 << true;
        QTest::newRow("ear 1.5") << PictureId::Ear << 1.5 << false;
        QTest::newRow("loudspeaker 1.5, rounded up to 36 x 33") << PictureId::Speaker << 1.5 << false;
        QTest::newRow("loudspeaker 2") << PictureId::Speaker << 2.0 << true;
        // 48 x 48 is one of the icon sizes, drawn ready for the window icon.
        QTest::newRow("program icon 1.5") << PictureId::ProgramIcon << 1.5 << true;
        QTest::newRow("palette icon 1.25") << PictureId::PaletteIcon << 1.25 << false;
    }
    void picturesShowAsTheSvgDrawsThem()
    {
        QFETCH(PictureId, id);
        QFETCH(qreal, ratio);
        QFETCH(bool, readyDrawn);
        const QSize designed = Picture::designedSize(id);
        const QSize devicePixels(qCeil(designed.width() * ratio), qCeil(designed.height() * ratio));
        QCOMPARE(Picture::prerendered(id, devicePixels).has_value(), readyDrawn);
        const QPixmap pixmap = Picture(id).pixmap(ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.size(), devicePixels);
        QImage drawn = svgDrawing(id, devicePixels);
        drawn.setDevicePixelRatio(ratio);
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    }

    // A window icon holds the picture at each icon size, as Qt's SVG renderer draws it there.
    void iconsHoldTheSvgDrawingAtEachSize_data()
    {
        QTest::addColumn<PictureId>("id");
        QTest::newRow("program icon") << PictureId::ProgramIcon;
        QTest::newRow("palette icon") << PictureId::PaletteIcon;
    }
    void iconsHoldTheSvgDrawingAtEachSize()
    {
        QFETCH(PictureId, id);
        const QIcon icon = Picture::icon(id);
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
        for (const QSize size : icon.availableSizes()) {
            QCOMPARE(icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     svgDrawing(id, size));
        }
    }

    // The title's letters are drawn as paths, so the picture looks the same on a machine without its font.
    void titleNeedsNoFont()
    {
        const QList<SvgElement> elements = svgElements(Picture::resourcePath(PictureId::Title));
        QVERIFY(elements.size() > 1);
        for (const SvgElement& element : elements) {
            QVERIFY2(element.name != u"text" && element.name != u"tspan" && element.name != u"font",
                     qPrintable(element.name));
        }
    }

    // Every colour the title paints with is one of the classic sixteen.
    void titleKeepsToTheSixteenColours()
    {
        int painted = 0;
        for (const SvgElement& element : svgElements(Picture::resourcePath(PictureId::Title))) {
            QVERIFY2(!element.attributes.hasAttribute(QStringLiteral("style")), qPrintable(element.name));
            for (const QString& name :
                 {QStringLiteral("fill"), QStringLiteral("stroke"), QStringLiteral("stop-color")}) {
                const QString value = element.attributes.value(name).toString();
                if (value.isEmpty() || value == u"none") {
                    continue;
                }
                QVERIFY2(isPaletteColour(QColor::fromString(value)), qPrintable(value));
                ++painted;
            }
        }
        QVERIFY(painted > 0);
    }

    void noPictureRendersNothing()
    {
        const Picture none;
        QVERIFY(none.isNull());
        QVERIFY(none.pixmap(1.0).isNull());
        QVERIFY(!none.size().isValid());
    }
};

QTEST_MAIN(FontsAndPicturesTest)
#include "FontsAndPicturesTest.moc"

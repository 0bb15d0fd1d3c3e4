// Run by the build: draws each picture at the sizes the windows show it (pictures::prerenderedSizes) and writes
// each image's pixels to a file of its own in FOLDER, with two resource lists naming them for the resource
// compiler: unpacked.qrc, of those to be built in as they are, and packed.qrc, of those to be compressed. Needs no
// display: the pictures hold no text.
//
// Usage: quorbel_prerender_pictures FOLDER

#include "forms/pictures/PictureSources.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <utility>

namespace {

using namespace quorbel;
using namespace Qt::StringLiterals;

bool save(const QString& path, const char* data, qint64 size)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data, size) == size && file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QFile::decodeName(argv[1]));
    if (!folder.mkpath(u"."_s)) {
        std::fprintf(stderr, "%s: cannot make the folder %s\n", argv[0], argv[1]);
        return 1;
    }
    const QByteArray head = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/prerendered\">\n";
    QByteArray unpacked = head;
    QByteArray packed = head;
    for (const PictureId id : allPictureIds) {
        for (const pictures::PrerenderedSize& size : pictures::prerenderedSizes(id)) {
            const QImage image =
                pictures::renderSvg(id, size.devicePixels).convertToFormat(pictures::prerenderedFormat);
            const QString name = pictures::prerenderedName(id, size.devicePixels);
            // Each line of a 32-bit image is whole words: no padding between lines.
            if (image.bytesPerLine() != image.width() * 4 ||
                !save(folder.filePath(name), reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())) {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(folder.filePath(name)));
                return 1;
            }
            (size.packing == pictures::Packing::Unpacked ? unpacked : packed) +=
                "    <file>" + name.toUtf8() + "</file>\n";
        }
    }
    for (const auto& [file, list] : {std::pair{u"unpacked.qrc"_s, &unpacked}, std::pair{u"packed.qrc"_s, &packed}}) {
        *list += "  </qresource>\n</RCC>\n";
        if (!save(folder.filePath(file), list->constData(), list->size())) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(folder.filePath(file)));
            return 1;
        }
    }
    return 0;
}

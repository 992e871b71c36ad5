/*
 * Reads a picture file whole and decodes it with Qt's image reader, which checks it and gives its
 * pixel size. It returns those same bytes unchanged, together with the width and height. On
 * failure it returns nothing and leaves the reason in `why`.
 */
#include "picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace umnikon::quizc {

std::optional<Picture> LoadPictureFile(const std::filesystem::path& file, std::string& why) {
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly)) {
        why = input.errorString().toStdString();
        return std::nullopt;
    }
    QByteArray bytes = input.readAll();
    // An empty file is rejected here with its own message instead of being left to the decoder.
    if (bytes.isEmpty()) {
        why = "the file is empty";
        return std::nullopt;
    }
    // Decode from the very bytes that go into the bundle, by content rather than by name.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) {
        why = reader.errorString().toStdString();
        return std::nullopt;
    }
    Picture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.encoded.assign(bytes.begin(), bytes.end());
    return picture;
}

}  // namespace umnikon::quizc

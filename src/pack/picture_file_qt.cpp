// The picture reader on Qt's image plugins (PNG, JPEG, BMP, GIF).

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "pack/picture_file.h"

namespace umnikon::pack {

struct PictureReader::Library {
    int argc = 1;
    char name[13] = "umnikon-pack";
    char* argv[2] = {name, nullptr};
    // Image format plugins (JPEG, GIF) are found through the application object.
    QCoreApplication application{argc, argv};
};

PictureReader::PictureReader() : library_(std::make_unique<Library>()) {}

PictureReader::~PictureReader() = default;

LoadedPicture PictureReader::Load(const std::filesystem::path& file) const {
    LoadedPicture loaded;
    QFile input(QString::fromStdU16String(file.u16string()));
    if (!input.open(QIODevice::ReadOnly)) {
        loaded.problem = PictureProblem::CannotOpen;
        loaded.detail = input.errorString().toStdString();
        return loaded;
    }
    QByteArray bytes = input.readAll();
    if (bytes.isEmpty()) {
        loaded.problem = PictureProblem::Empty;
        return loaded;
    }
    // Decode from the very bytes that go into the bundle, by content rather than by name.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) {
        loaded.problem = PictureProblem::NotAPicture;
        loaded.detail = reader.errorString().toStdString();
        return loaded;
    }
    Picture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.encoded.assign(bytes.begin(), bytes.end());
    loaded.picture = std::move(picture);
    return loaded;
}

}  // namespace umnikon::pack

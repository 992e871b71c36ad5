#include "runner/picture_cache.h"

#include <QBuffer>
#include <QImageReader>

namespace umnikon {

const char* EncodedPictureFormat(const std::vector<std::uint8_t>& bytes) {
    auto starts = [&bytes](std::initializer_list<std::uint8_t> magic) {
        return bytes.size() >= magic.size() &&
               std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    if (starts({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return "PNG";
    if (starts({0xFF, 0xD8, 0xFF})) return "JPG";
    if (starts({'G', 'I', 'F', '8'})) return "GIF";
    if (starts({'B', 'M'})) return "BMP";
    return nullptr;
}

const QPixmap* PictureCache::Get(const PictureRef& ref) {
    if (ref.store < 0) return nullptr;
    auto key = std::make_pair(ref.store, ref.slot);
    auto it = pixmaps_.find(key);
    if (it == pixmaps_.end()) {
        const Picture* picture = content_.PictureAt(static_cast<PictureStore>(ref.store), ref.slot);
        QPixmap pixmap;
        if (picture != nullptr) {
            // Named by its first bytes, a picture is decoded by its own reader alone; left to
            // guess, even with the format named, Qt first loads every image plugin installed
            // to ask it whether it knows the bytes.
            const auto* data = picture->encoded.data();
            const auto size = static_cast<uint>(picture->encoded.size());
            const char* format = EncodedPictureFormat(picture->encoded);
            if (format != nullptr) {
                QBuffer buffer;
                buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
                QImageReader reader(&buffer, format);
                reader.setAutoDetectImageFormat(false);
                pixmap = QPixmap::fromImage(reader.read());
            }
            if (pixmap.isNull()) pixmap.loadFromData(data, size);
        }
        it = pixmaps_.emplace(key, pixmap).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

}  // namespace umnikon

/*
 * Reads typed values out of one TOML table and reports every problem to the diagnostics, naming
 * the table by `what`. The constructor reports keys outside the known list once, up front. Each
 * getter looks up one key through Required. A missing required key is reported at the table's
 * position and a wrong type at the key's own position, and in both cases the getter returns
 * nothing, so callers only need to test for emptiness.
 */
#include "table_reader.h"

#include <algorithm>

namespace umnikon::quizc {

TableReader::TableReader(const toml::table& table, std::string what, Diagnostics& diagnostics,
                         std::initializer_list<std::string_view> known)
    : table_(table), what_(std::move(what)), diagnostics_(diagnostics) {
    for (const auto& [key, node] : table_) {
        if (std::find(known.begin(), known.end(), key.str()) == known.end()) {
            diagnostics_.Error(key.source(),
                               "unknown key `" + std::string(key.str()) + "` in " + what_);
        }
    }
}

// Falls back to the table's own region when the key is absent, so every message has a place.
const toml::source_region& TableReader::Where(std::string_view key) const {
    const toml::node* node = table_.get(key);
    return node ? node->source() : table_.source();
}

std::string RangeText(std::int64_t min, std::int64_t max) {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

const toml::node* TableReader::Required(std::string_view key, bool required) {
    const toml::node* node = table_.get(key);
    if (!node && required) {
        diagnostics_.Error(table_.source(),
                           "missing required key `" + std::string(key) + "` in " + what_);
    }
    return node;
}

void TableReader::WrongType(std::string_view key, std::string_view expected) {
    diagnostics_.Error(
        Where(key), "`" + std::string(key) + "` in " + what_ + " must be " + std::string(expected));
}

std::optional<std::string> TableReader::String(std::string_view key, bool required) {
    const toml::node* node = Required(key, required);
    if (!node) {
        return std::nullopt;
    }
    if (const auto* text = node->as_string()) {
        return text->get();
    }
    WrongType(key, "a string");
    return std::nullopt;
}

std::optional<std::int64_t> TableReader::Integer(std::string_view key, bool required,
                                                 std::int64_t min, std::int64_t max) {
    const toml::node* node = Required(key, required);
    if (!node) {
        return std::nullopt;
    }
    const auto* number = node->as_integer();
    // A value out of range gets the same message as a value of the wrong type. For example, 25
    // with a range of 1 to 20 reads "must be a whole number from 1 to 20".
    if (!number || number->get() < min || number->get() > max) {
        WrongType(key, RangeText(min, max));
        return std::nullopt;
    }
    return number->get();
}

const toml::array* TableReader::Array(std::string_view key, bool required) {
    const toml::node* node = Required(key, required);
    if (!node) {
        return nullptr;
    }
    if (const auto* array = node->as_array()) {
        return array;
    }
    WrongType(key, "an array");
    return nullptr;
}

std::optional<std::vector<std::string>> TableReader::Strings(std::string_view key, bool required) {
    const toml::node* node = Required(key, required);
    if (!node) {
        // An absent optional list is returned as an empty list, so nothing is kept for failures.
        // An absent required list has already been reported.
        return required ? std::nullopt : std::optional(std::vector<std::string>{});
    }
    const auto* array = node->as_array();
    if (!array) {
        WrongType(key, "an array of strings");
        return std::nullopt;
    }
    std::vector<std::string> rows;
    bool ok = true;
    // Every element that is not a string is reported, not only the first, before the whole list is
    // refused.
    for (const toml::node& element : *array) {
        if (const auto* text = element.as_string()) {
            rows.push_back(text->get());
        } else {
            diagnostics_.Error(element.source(), "`" + std::string(key) + "` in " + what_ +
                                                     " must hold strings only");
            ok = false;
        }
    }
    return ok ? std::optional(std::move(rows)) : std::nullopt;
}

}  // namespace umnikon::quizc

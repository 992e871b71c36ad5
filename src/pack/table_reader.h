#pragma once
// Typed, checked access to the keys of one TOML table. Every problem (an unknown key, a wrong
// type, a missing required key, a number out of range) is reported at its place in the file;
// the getters then return nothing and the caller carries on, so that one run lists them all.

#include <toml++/toml.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/diagnostics.h"

namespace umnikon::pack {

class TableReader {
  public:
    // `what` names the table in messages ("[test]", "въпрос 3"); keys outside `known` are
    // reported at once.
    TableReader(const toml::table& table, std::string what, Diagnostics& diagnostics,
                std::initializer_list<std::string_view> known);

    const toml::node* Node(std::string_view key) const { return table_.get(key); }
    // Where `key` stands, or the table itself when the key is absent.
    const toml::source_region& Where(std::string_view key) const;
    const toml::source_region& Where() const { return table_.source(); }
    const std::string& What() const { return what_; }

    std::optional<std::string> String(std::string_view key, bool required);
    std::optional<std::int64_t> Integer(std::string_view key, bool required, std::int64_t min,
                                        std::int64_t max);
    // An array of strings; empty when absent (an absent required array is reported).
    std::optional<std::vector<std::string>> Strings(std::string_view key, bool required);
    const toml::array* Array(std::string_view key, bool required);

  private:
    const toml::node* Required(std::string_view key, bool required);

    const toml::table& table_;
    std::string what_;
    Diagnostics& diagnostics_;
};

}  // namespace umnikon::pack

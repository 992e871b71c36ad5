/*
 * Maps record numbers of the settings file to TOML key names in both directions. Records listed in
 * kNames have a descriptive name. Any record from 1 to 70 can also be written as "record_" plus
 * its number, and KeyOfRecord uses that form for records without a name.
 */
#include "setting_names.h"

#include <array>
#include <utility>

namespace umnikon::settings_tool {
namespace {

// Record numbers absent here, such as 13, 38 or 40, only ever appear as record_N keys.
constexpr std::array<std::pair<int, std::string_view>, 29> kNames = {{
    {1, "random_questions"},
    {2, "random_options"},
    {3, "going_back"},
    {4, "evaluation"},
    {5, "mark_right_answer"},
    {6, "training_mode"},
    {7, "may_skip"},
    {8, "penalty_hold"},
    {9, "finish_at_mandatory"},
    {10, "show_time"},
    {11, "show_weight"},
    {12, "help_aids"},
    {14, "time_bars"},
    {15, "time_text_style"},
    {16, "progress_stripe"},
    {17, "appearance_dialog"},
    {18, "reveal_pictures"},
    {19, "registration_required"},
    {20, "remove_wrong_answer_aid"},
    {31, "first_question"},
    {32, "mandatory_questions"},
    {33, "result_file_number"},
    {34, "question_time_limit"},
    {35, "test_time_limit"},
    {36, "penalty_seconds_per_question"},
    {37, "result_format"},
    {39, "repeat_interval"},
    {41, "numbering_style"},
    {42, "hint_penalty_percent"},
}};

}  // namespace

std::optional<int> RecordOfName(std::string_view name) {
    for (const auto& [record, known] : kNames) {
        if (known == name) return record;
    }
    constexpr std::string_view prefix = "record_";
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // Comparing against each number's decimal text accepts only the plain form. So "record_7"
    // gives 7, while "record_07", "record_+7" and "record_71" give nothing.
    for (int record = 1; record <= 70; ++record) {
        if (digits == std::to_string(record)) return record;
    }
    return std::nullopt;
}

std::optional<std::string_view> DescriptiveName(int record) {
    for (const auto& [known, name] : kNames) {
        if (known == record) return name;
    }
    return std::nullopt;
}

std::string KeyOfRecord(int record) {
    if (const auto name = DescriptiveName(record)) return std::string(*name);
    return "record_" + std::to_string(record);
}

}  // namespace umnikon::settings_tool

// Where the characters of a terminal's text begin and end, and how wide they stand on the screen.
// A byte that belongs to no UTF-8 character counts as a character of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace vezra {

/// The bytes in the first character of `text`; nothing if the text ends before the character does.
std::optional<std::size_t> FirstCharacterLength(std::string_view text);

std::vector<std::string_view> SplitCharacters(std::string_view text);

/// 0 for a combining mark, 2 for a wide character, otherwise 1.
std::size_t CharacterColumns(std::string_view character);

}  // namespace vezra

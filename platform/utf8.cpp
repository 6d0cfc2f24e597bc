/*
 * Cuts text into UTF-8 characters by the length that a lead byte announces, and measures their
 * width on the screen. `CharacterColumns` wants one piece as `SplitCharacters` cuts it, because
 * the decoding behind it checks nothing.
 */
#include "platform/utf8.h"

#include <clocale>
#include <cwchar>

namespace vezra {
namespace {

std::size_t AnnouncedLength(char first) {
  const auto byte = static_cast<unsigned char>(first);
  // Bytes below 0xC2 are ASCII, continuation bytes or leads of overlong forms, and none above 0xF4
  // starts a character, so they all stand alone.
  if (byte < 0xC2 || byte > 0xF4) {
    return 1;
  }
  if (byte < 0xE0) {
    return 2;
  }
  return byte < 0xF0 ? 3 : 4;
}

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

wchar_t CodePoint(std::string_view multibyte_character) {
  // The mask strips the length bits: for C3 A9 it is 0x7F >> 2 = 0x1F, which leaves 3, and 3 << 6
  // | 0x29 gives U+00E9.
  wchar_t code = multibyte_character.front() & (0x7F >> multibyte_character.size());
  for (const char byte : multibyte_character.substr(1)) {
    code = code << 6 | (byte & 0x3F);
  }
  return code;
}

}  // namespace

std::optional<std::size_t> FirstCharacterLength(std::string_view text) {
  const std::size_t length = text.empty() ? 1 : AnnouncedLength(text.front());
  for (std::size_t i = 1; i < length && i < text.size(); ++i) {
    if (!IsContinuation(text[i])) {
      return 1;
    }
  }
  return length <= text.size() ? std::optional(length) : std::nullopt;
}

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    // A character cut off by the end of the text is split into single bytes, so the loop always
    // moves on.
    characters.push_back(text.substr(0, FirstCharacterLength(text).value_or(1)));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

std::size_t CharacterColumns(std::string_view character) {
  if (character.size() == 1) {
    return 1;
  }
  // The widths come with a UTF-8 locale, which must not stay in force: numbers are read in "C".
  static auto* const UTF8_LOCALE = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (UTF8_LOCALE == nullptr) {
    return 1;
  }
  auto* const previous = uselocale(UTF8_LOCALE);
  const int columns = wcwidth(CodePoint(character));
  uselocale(previous);
  return columns < 0 ? 1 : static_cast<std::size_t>(columns);
}

}  // namespace vezra

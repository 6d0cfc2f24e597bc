#include "platform/key_decoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/utf8.h"

namespace vezra {
namespace {

constexpr char ESC = '\x1b';
constexpr char CTRL_BACKSLASH = '\x1c';
constexpr std::string_view DIGITS = "0123456789";

/// ESC [ M and three bytes, from a terminal whose mouse reports an earlier program left on.
constexpr std::size_t MOUSE_REPORT_LENGTH = 6;

/// Longer than the sequence of any function key.
constexpr std::size_t MAX_UNFINISHED = 32;

/// Only silence tells Esc from the first piece of a sequence.
constexpr Duration LONGEST_GAP_AFTER_FIRST_BYTE = std::chrono::milliseconds(200);

/// The rest of a sequence is worth waiting for over a poor connection. But Alt with some keys looks
/// like the beginning of one, and what is typed next like its rest, so no byte renews this wait.
constexpr Duration LONGEST_SEQUENCE = std::chrono::milliseconds(500);

/// The numbers in ESC [ n ~, from F1 on.
constexpr std::array<std::string_view, 12> KEY_NUMBERS = {"11", "12", "13", "14", "15", "17",
                                                          "18", "19", "20", "21", "23", "24"};

/// The numbers that Shift gives in rxvt, from F1 on. They tell the key only together with rxvt's
/// own mark for Ctrl, because the Linux console gives the same numbers to other keys.
constexpr std::array<std::string_view, 10> SHIFTED_KEY_NUMBERS = {"23", "24", "25", "26", "28",
                                                                  "29", "31", "32", "33", "34"};

/// The first key in some bytes. Where a function gives nothing, the bytes end before that key does.
struct Decoded {
  Key key;
  std::size_t length;
};

bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

/// The function key that has `code` in a list that starts with F1's.
template <typename Codes, typename Code>
Key LookUp(const Codes& codes, Code code) {
  const auto index = std::ranges::find(codes, code) - codes.begin();
  if (index == std::ssize(codes)) {
    return {};
  }
  return {.kind = Key::Kind::Function, .function = static_cast<FunctionKey>(index)};
}

/// The key of ESC [ `parameters` `final`. A parameter behind the first one tells the modifiers.
Key BracketKey(std::string_view parameters, char final) {
  if (parameters.starts_with("1;")) {
    return LookUp(std::string_view("PQRS"), final);
  }
  if (std::string_view("~$^@").find(final) == std::string_view::npos) {
    return {};
  }
  const std::string_view number = parameters.substr(0, parameters.find(';'));
  const Key key = LookUp(KEY_NUMBERS, number);
  return key.kind == Key::Kind::Other && final == '^' ? LookUp(SHIFTED_KEY_NUMBERS, number) : key;
}

/// A sequence whose parameters run up to `end`, where its final byte should stand.
template <typename KeyOfFinal>
std::optional<Decoded> EndSequence(std::string_view bytes, std::size_t end, KeyOfFinal key_of) {
  if (end >= bytes.size()) {
    return std::nullopt;
  }
  // Anything else cuts the sequence short and is a key of its own, so Enter and Ctrl-C still work.
  const bool is_final = bytes[end] >= ' ' && bytes[end] <= '~';
  return is_final ? Decoded{key_of(bytes[end]), end + 1} : Decoded{{}, end};
}

/// A sequence that names a function key by a letter from `letters`.
std::optional<Decoded> EndLetterSequence(std::string_view bytes, std::size_t end,
                                         std::string_view letters) {
  return EndSequence(bytes, end, [letters](char final) { return LookUp(letters, final); });
}

std::optional<Decoded> DecodeBracketSequence(std::string_view bytes) {
  if (bytes.substr(2).starts_with('[')) {
    return EndLetterSequence(bytes, 3, "ABCDE");  // The Linux console's F1 to F5.
  }
  if (bytes.substr(2).starts_with('M')) {
    return bytes.size() < MOUSE_REPORT_LENGTH ? std::nullopt
                                              : std::optional(Decoded{{}, MOUSE_REPORT_LENGTH});
  }
  std::size_t end = bytes.find_first_not_of(DIGITS, 2);
  // rxvt ends a shifted key with $, which in other sequences stands before the final byte.
  if (end != std::string_view::npos && bytes[end] != '$') {
    end = bytes.find_first_not_of(" !\"#$%&'()*+,-./0123456789:;<=>?", end);
  }
  return EndSequence(bytes, end,
                     [&](char final) { return BracketKey(bytes.substr(2, end - 2), final); });
}

/// A terminal's answer to some earlier program: free text up to a bell or ESC backslash.
std::optional<Decoded> DecodeControlString(std::string_view bytes) {
  const auto end = static_cast<std::size_t>(
      std::find_if(bytes.begin() + 2, bytes.end(), IsControl) - bytes.begin());
  const std::string_view rest = bytes.substr(end);
  if (rest.empty() || rest == "\x1b") {
    return std::nullopt;
  }
  if (rest.starts_with("\x1b\\")) {
    return Decoded{{}, end + 2};
  }
  return Decoded{{}, rest.starts_with('\a') ? end + 1 : end};
}

std::optional<Decoded> DecodeEscape(std::string_view bytes) {
  if (bytes.size() < 2) {
    return std::nullopt;
  }
  switch (bytes[1]) {
    case '[':
      return DecodeBracketSequence(bytes);
    case 'O':
      return EndLetterSequence(bytes, bytes.find_first_not_of("0123456789;", 2), "PQRSTUVWXYZ[");
    case ']':
    case 'P':
    case '_':
      return DecodeControlString(bytes);
    default:
      break;
  }
  if (IsControl(bytes[1])) {
    return Decoded{{}, 1};
  }
  const auto with_alt = FirstCharacterLength(bytes.substr(1));
  return with_alt ? std::optional(Decoded{{}, 1 + *with_alt}) : std::nullopt;
}

Key CharacterKey(std::string_view character) {
  return {.kind = Key::Kind::Character,
          .character = std::string(character == "\n" ? ENTER : character)};
}

std::optional<Decoded> DecodeFirstKey(std::string_view bytes) {
  // rxvt and PuTTY tell of Alt by one more ESC in front of the key's sequence.
  if (bytes == "\x1b\x1b" || bytes.starts_with("\x1b\x1b[") || bytes.starts_with("\x1b\x1bO")) {
    const auto decoded = DecodeEscape(bytes.substr(1));
    return decoded ? std::optional(Decoded{decoded->key, decoded->length + 1}) : std::nullopt;
  }
  if (bytes.starts_with(ESC)) {
    return DecodeEscape(bytes);
  }
  if (bytes.starts_with(CTRL_BACKSLASH)) {
    return Decoded{{.kind = Key::Kind::CtrlBreak}, 1};
  }
  const auto length = FirstCharacterLength(bytes);
  return length ? std::optional(Decoded{CharacterKey(bytes.substr(0, *length)), *length})
                : std::nullopt;
}

/// Behind another ESC or in a control string, an ESC may still be the first byte of a new key.
bool EndsAtFirstByte(std::string_view unfinished) {
  return unfinished.size() == 1 || unfinished.ends_with(ESC);
}

}  // namespace

std::vector<Key> KeyDecoder::Decode(std::string_view bytes, Instant now) {
  const std::string stream = unfinished_.append(bytes);
  std::string_view rest = stream;
  std::vector<Key> keys;
  while (auto decoded = DecodeFirstKey(rest)) {
    if (!(follows_carriage_return_ && rest.starts_with('\n'))) {
      keys.push_back(std::move(decoded->key));
    }
    follows_carriage_return_ = rest.starts_with('\r');
    rest.remove_prefix(decoded->length);
  }

  const bool began_in_these_bytes = rest.size() <= bytes.size();
  if (began_in_these_bytes || EndsAtFirstByte(rest)) {
    begun_at_ = now;
  }
  unfinished_ = rest;
  if (unfinished_.size() > MAX_UNFINISHED) {
    // Only its beginning and its last byte decide where an endless sequence ends.
    unfinished_.erase(MAX_UNFINISHED, unfinished_.size() - MAX_UNFINISHED - 1);
  }
  return keys;
}

Instant KeyDecoder::KeyIsOverAt() const {
  if (unfinished_.empty()) {
    return NEVER;
  }
  return begun_at_ +
         (EndsAtFirstByte(unfinished_) ? LONGEST_GAP_AFTER_FIRST_BYTE : LONGEST_SEQUENCE);
}

std::vector<Key> KeyDecoder::Finish() {
  if (unfinished_.empty()) {
    return {};
  }
  follows_carriage_return_ = false;
  const std::string bytes = std::exchange(unfinished_, {});
  return {bytes.starts_with(ESC) ? Key{} : CharacterKey(bytes)};
}

}  // namespace vezra

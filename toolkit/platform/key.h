#pragma once

#include <cstdint>

namespace preau {

/// A key press: a CP437 character (see `KeyOf`), or `kExtendedKey` plus the scan code of a named key.
enum class Key : std::uint16_t {
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Escape = 27,
  Space = 32,
  PrintScreen = 0x100 + 55,
  F1 = 0x100 + 59,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  Home = 0x100 + 71,
  Up,
  PageUp,
  Left = 0x100 + 75,
  Right = 0x100 + 77,
  End = 0x100 + 79,
  Down,
  PageDown,
  Delete = 0x100 + 83,
};
inline constexpr int kExtendedKey = 0x100;

constexpr Key KeyOf(char character) { return static_cast<Key>(static_cast<unsigned char>(character)); }

constexpr bool IsExtended(Key key) { return static_cast<int>(key) >= kExtendedKey; }

/// Whether the key writes something: neither an extended key nor Enter, Escape, Tab or Backspace.
constexpr bool IsPrintable(Key key) { return !IsExtended(key) && key >= Key::Space; }

/// The key's character; '\0' for an extended key.
constexpr char CharacterOf(Key key) { return IsExtended(key) ? '\0' : static_cast<char>(key); }

/// 1 to 10 for F1 to F10, otherwise 0.
constexpr int FunctionNumber(Key key) {
  return key >= Key::F1 && key <= Key::F10 ? static_cast<int>(key) - static_cast<int>(Key::F1) + 1 : 0;
}

/// For the routines that take a character for the extended key of the same code: 'H' is Up, ';' is F1.
constexpr Key AsScanCode(Key key) {
  return IsPrintable(key) ? static_cast<Key>(kExtendedKey + static_cast<int>(key)) : key;
}

}  // namespace preau

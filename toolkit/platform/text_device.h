#pragma once

#include <string>
#include <string_view>

#include "toolkit/platform/geometry.h"

namespace preau {

/// What text flows onto: the screen, paper or a file. A listing written for one serves the others.
class TextDevice {
 public:
  virtual ~TextDevice() = default;

  /// Prints without ending the line; a '\n' in the text ends it.
  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});

  /// The same after a change of ink, which stays in force. Paper and files take no notice of it.
  void Print(Ink ink, std::string_view text);
  void PrintLine(Ink ink, std::string_view text);
  virtual void SetInk(Ink /*ink*/) {}

  /// Blanks up to a column: on the next line when this one is already past it.
  void Tab(int col);
  /// Blanks up to the next zone of 14 columns: the next line when this one has no whole zone left.
  void NextZone();

 protected:
  TextDevice() = default;
  TextDevice(const TextDevice&) = default;
  TextDevice& operator=(const TextDevice&) = default;

  virtual void Put(char character) = 0;
  virtual void EndLine() = 0;
  /// The column of the next character, from 1; one past the width when the line is full.
  [[nodiscard]] virtual int Column() const = 0;
  [[nodiscard]] virtual int Width() const = 0;
};

/// A device that collects its lines in memory.
class TextBuffer : public TextDevice {
 public:
  [[nodiscard]] const std::string& Bytes() const { return bytes_; }

 protected:
  TextBuffer(int width, std::string_view line_end) : width_(width), line_end_(line_end) {}

 private:
  void Put(char character) override;
  void EndLine() override;
  [[nodiscard]] int Column() const override { return column_; }
  [[nodiscard]] int Width() const override { return width_; }

  int width_;
  std::string_view line_end_;
  int column_ = 1;
  std::string bytes_;
};

}  // namespace preau

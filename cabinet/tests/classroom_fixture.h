/*
 * Starts the whole program for a test and reads back the pupil list it saved.
 */
#pragma once

#include "cabinet/program.h"
#include "toolkit/testing/expect.h"

namespace preau::cabinet {

class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("tolveprog", InitProgram) {}

  [[nodiscard]] std::string PupilList() const { return folder_.Read("felev.tlv"); }
};

}  // namespace preau::cabinet

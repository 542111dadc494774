// Running a built executable of the program with a shell command line and
// keeping its exit status, standard output and standard error apart.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/temp_folder.h"

namespace qx::testing {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not end normally
  std::string out;
  std::string err;
};

// Runs `command` (a shell command line) with the streams caught in files of a
// fresh temporary folder.
inline ProgramRun RunProgram(const std::string& command) {
  TempFolder streams;
  const std::string out = streams.Path("out");
  const std::string err = streams.Path("err");
  const int raw = std::system((command + " >'" + out + "' 2>'" + err + "' </dev/null").c_str());
  ProgramRun run;
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  run.out = streams.Read("out").value_or("");
  run.err = streams.Read("err").value_or("");
  return run;
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace qx::testing

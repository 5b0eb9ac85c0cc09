#pragma once
// The tally of a check: of the files it was to check, how many passed, how many did not and
// how many it never reached. Read from the verdicts alone, so that the window's progress
// line and the result report tell the same.

#include <string>
#include <vector>

#include "validation/check/FileVerdict.h"

namespace validador {

struct Apuracao {
  int arquivos = 0;  // the files the command was to check (8, or 1 for a chosen file)
  int semErro = 0;   // judged in the log with no fault at all
  int comErro = 0;   // judged in the log with a fault, or missing

  int NaoVerificados() const { return arquivos - semErro - comErro; }
};

// The tally of `verdicts` for a command that was to check `arquivos` files. A file only the
// error listing took in (the identification file had stopped the check) was not reached.
Apuracao ApuraVeredictos(const std::vector<FileVerdict>& verdicts, int arquivos);

// "8 arquivos: 6 sem erro, 2 com erro" and, when some were not reached, ", 1 não
// verificado" (Windows-1252).
std::string TextoDaApuracao(const Apuracao& apuracao);

}  // namespace validador

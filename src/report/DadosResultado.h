#pragma once
// Everything the result report prints, handed over by whoever runs "Resultado".

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace validador {

struct DadosResultado {
  QStringList linhasLog;  // the verification log's lines, plain text, as shown
  // The log shown is no longer what the check wrote: it was changed by hand afterwards.
  bool logAlteradoAMao = false;
  QString digest;     // the manifest's digest (may be empty)
  QString algoritmo;  // the algorithm of the check's digests, e.g. "md5"
  QString apuracao;   // the check's tally: "8 arquivos: 6 sem erro, 2 com erro"
  QString numCaso, nomeAnalista, emailContato, telContato;
  QDate data;  // read separately when the command runs
  QTime hora;
};

}  // namespace validador

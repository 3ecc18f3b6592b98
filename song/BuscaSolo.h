#pragma once

#include "foundation/Sequencia.h"
#include "song/ColecaoEventoSolo.h"
#include "song/Instante.h"
#include "song/PeriodoInstante.h"

// Which of a song's solos covers a chord slot. The song's clipboard and the rhythm tab both ask
// it; it reads the solo sequence only.
namespace BuscaSolo {

// The position of the first solo (in period order) whose period holds t, both ends included;
// -1 when no solo covers t.
int getIndiceSolo(const Sequencia<ColecaoEventoSolo, PeriodoInstante>& solos, Instante t);

} // namespace BuscaSolo

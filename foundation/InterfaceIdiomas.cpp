/*
 * Every default here does nothing or chooses nothing (-1); only terminarAplicacao changes state,
 * setting the flag isTerminando reports.
 */
#include "foundation/InterfaceIdiomas.h"

void InterfaceIdiomas::mostrarMensagem(const std::string&, const std::string&) {}

int InterfaceIdiomas::escolherIdioma(const std::vector<std::string>&, int) { return -1; }

void InterfaceIdiomas::terminarAplicacao() { terminando_ = true; }

bool InterfaceIdiomas::isTerminando() const { return terminando_; }

/*
 * Finds the tests' small rhythm base file and points the program's rhythm manager at it.
 */
#include "BaseRitmosTeste.h"

#include "TestPaths.h"
#include "instruments/GerenciadorRitmos.h"

namespace BaseRitmosTeste {

std::string caminho() { return TestPaths::dados("ritmos/base-pequena.xml"); }

void usar() { GerenciadorRitmos::getInstance().setNomeArquivoBase(caminho(), true); }

} // namespace BaseRitmosTeste

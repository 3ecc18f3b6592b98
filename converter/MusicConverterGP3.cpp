/*
 * Ties the Guitar Pro 3 converter to the GP3 persistence singleton, which both reads the song and,
 * through salvarCom, writes it.
 */
#include "converter/MusicConverterGP3.h"

#include "gpreader/GerenciadorPersistenciaGP3.h"

bool MusicConverterGP3::salvar(const std::string& caminho) {
    return salvarCom(GerenciadorPersistenciaGP3::getInstance(), caminho);
}

MusicaGP4 MusicConverterGP3::lerArquivo(const std::string& caminho) {
    return GerenciadorPersistenciaGP3::getInstance().abrirMusica(caminho);
}

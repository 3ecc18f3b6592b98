/*
 * Ties the Guitar Pro 4 converter to the GP4 persistence singleton, which both reads the song and,
 * through salvarCom, writes it.
 */
#include "converter/MusicConverterGP4.h"

#include "gpreader/GerenciadorPersistenciaGP4.h"

bool MusicConverterGP4::salvar(const std::string& caminho) {
    return salvarCom(GerenciadorPersistenciaGP4::getInstance(), caminho);
}

MusicaGP4 MusicConverterGP4::lerArquivo(const std::string& caminho) {
    return GerenciadorPersistenciaGP4::getInstance().abrirMusica(caminho);
}

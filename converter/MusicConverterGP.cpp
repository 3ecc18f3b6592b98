/*
 * Runs each conversion through the format's reader and MusicaImpl, keeping the Guitar Pro song for
 * saving and the built song for queries; the solo queries expose at most one solo, number 0.
 */
#include "converter/MusicConverterGP.h"

#include "gpreader/GerenciadorPersistenciaGP.h"

namespace {
// The chords are taken from the first track of every converted file.
constexpr int kTrilhaAcordes = 0;
} // namespace

MusicConverterGP::MusicConverterGP() : musicaImpl_(std::make_unique<MusicaImpl>()) {}

MusicConverterGP::~MusicConverterGP() = default;

void MusicConverterGP::converter(const std::string& caminho, int trilha) {
    MusicaGP4 lida = lerArquivo(caminho);
    // Build first, so that a refused track leaves the previous song in place.
    auto nova = std::make_unique<MusicaImpl>(lida, kTrilhaAcordes, trilha);
    musica_ = std::move(lida);
    musicaImpl_ = std::move(nova);
}

void MusicConverterGP::carregar(IMusicConverter*) {}

std::vector<std::string> MusicConverterGP::getNomesTrilhas(const std::string& caminho) {
    // Replaces the kept Guitar Pro song but not the built song, so getMusica and salvarCom then
    // use this file while the queries still answer the earlier conversion.
    musica_ = lerArquivo(caminho);
    std::vector<std::string> nomes;
    for (const TrackGP4& track : musica_.getTracks()) {
        nomes.push_back(track.getNome());
    }
    return nomes;
}

int MusicConverterGP::getQuantidadeSolos() const {
    return musicaImpl_->getQuantidadeEventosSolo() > 0 ? 1 : 0;
}

int MusicConverterGP::getQuantidadeEventosSolo(int solo) const {
    return solo == 0 ? musicaImpl_->getQuantidadeEventosSolo() : 0;
}

const IEventoSolo* MusicConverterGP::getEventoSolo(int solo, int indice) const {
    return solo == 0 ? musicaImpl_->getEventoSolo(indice) : nullptr;
}

bool MusicConverterGP::salvarCom(GerenciadorPersistenciaGP& leitor, const std::string& caminho) {
    return leitor.salvarMusica(musica_, caminho);
}

/*
 * Builds the interchange song once, in the constructor, by running a ConverterGP4 over the Guitar
 * Pro song. The header texts are joined from the song's fields, and the instrument comes from the
 * selected track. converterCompassos fills the track, solo-event, chord and pattern lists in one
 * pass and returns the duration. Afterwards the getters only read those lists through ListaPtr's
 * count and element helpers.
 */
#include "converter/MusicaImpl.h"

#include "converter/ConverterGP4.h"
#include "converter/ListaPtr.h"
#include "foundation/DException.h"

MusicaImpl::MusicaImpl() = default;

MusicaImpl::MusicaImpl(const MusicaGP4& musica, int trilhaAcordes, int trilhaSelecionada)
    : trilhaAcordes_(trilhaAcordes), trilhaSelecionada_(trilhaSelecionada) {
    const auto& tracks = musica.getTracks();
    // The selected index is checked before any field is set, so a bad index throws before anything
    // is converted.
    if (trilhaSelecionada < 0 || static_cast<std::size_t>(trilhaSelecionada) >= tracks.size()) {
        throw OutOfBoundsException("Indice inv\xE1lido", trilhaSelecionada, "MusicaImpl",
                                   "MusicaImpl(MusicaGP4, int, int)");
    }
    ConverterGP4 conversor;
    // The conversions go through the IConverterGP4 interface; getBatidasCompasso is called as a
    // static of ConverterGP4.
    IConverterGP4& converter = conversor;
    // Example: the title "Song" with an empty subtitle gives "Song / ". The separators are added
    // even when a part is empty, and the comment gets "\n\n" the same way.
    titulo_ = musica.getTitulo() + " / " + musica.getSubtitulo();
    autor_ = musica.getAutor() + " / " + musica.getAutorTablatura();
    interprete_ = musica.getArtista();
    comentario_ = musica.getInstrucoes() + "\n\n" + musica.getObservacoes();
    copyright_ = musica.getCopyright();
    album_ = musica.getAlbum();
    textoAdicional_ = "unknown";
    numeroAdicional_ = 0;
    batidasCompasso_ = ConverterGP4::getBatidasCompasso(musica);
    // Chord slots per bar are set equal to beats per bar.
    acordesCompasso_ = batidasCompasso_;
    tonalidade_ = converter.converterTonalidade(musica);
    letra_ = converter.converterLetra(musica);
    instrumento_ = converter.converterInstrumento(musica, trilhaSelecionada);
    andamentos_ = converter.converterAndamentos(musica);
    marcacoes_ = converter.converterMarcacoes(musica);
    // Unlike the selected track, a bad chord track is not an error. An out-of-range index or a
    // track without chord diagrams both become -1.
    if (trilhaAcordes_ < 0 || static_cast<std::size_t>(trilhaAcordes_) >= tracks.size() ||
        !tracks[static_cast<std::size_t>(trilhaAcordes_)].temAcordes()) {
        trilhaAcordes_ = -1;
    }
    // Runs last so it sees the corrected trilhaAcordes_. Its four output lists are filled in
    // place, and the returned value is the duration.
    duracaoTicks_ = converter.converterCompassos(trilhas_, eventosSolo_, acordes_, padroes_, musica,
                                                 trilhaAcordes_, trilhaSelecionada_);
}

MusicaImpl::~MusicaImpl() = default;

int MusicaImpl::getQuantidadeTrilhas() const {
    return ListaPtr::quantidade(trilhas_);
}

const ITrilhaMIDI* MusicaImpl::getTrilha(int indice) const {
    return ListaPtr::elemento(trilhas_, indice);
}

std::string MusicaImpl::getNomeTrilha(int indice) const {
    const ITrilhaMIDI* trilha = getTrilha(indice);
    // A null track, as for an index outside the tracks, gives an empty name.
    return trilha ? trilha->getNome() : std::string();
}

int MusicaImpl::getQuantidadeEventosSolo() const {
    return ListaPtr::quantidade(eventosSolo_);
}

const IEventoSolo* MusicaImpl::getEventoSolo(int indice) const {
    return ListaPtr::elemento(eventosSolo_, indice);
}

int MusicaImpl::getQuantidadeAcordes() const {
    return ListaPtr::quantidade(acordes_);
}

const IEventoAcorde* MusicaImpl::getAcorde(int indice) const {
    return ListaPtr::elemento(acordes_, indice);
}

int MusicaImpl::getQuantidadePadroes() const {
    return ListaPtr::quantidade(padroes_);
}

const IPadraoRitmico* MusicaImpl::getPadrao(int indice) const {
    return ListaPtr::elemento(padroes_, indice);
}

int MusicaImpl::getQuantidadeAndamentos() const {
    return ListaPtr::quantidade(andamentos_);
}

const IEventoAndamento* MusicaImpl::getAndamento(int indice) const {
    return ListaPtr::elemento(andamentos_, indice);
}

int MusicaImpl::getQuantidadeMarcacoes() const {
    return ListaPtr::quantidade(marcacoes_);
}

const IEventoMarcacaoLetra* MusicaImpl::getMarcacao(int indice) const {
    return ListaPtr::elemento(marcacoes_, indice);
}

/*
 * Builds, copies and edits a song, and turns every change into a modified flag plus a report to
 * the song's listeners. Setters store a value through setTexto, setInteiro or substituirParte,
 * each ending in notificar; the parts reach the same notificar through alteracao, since
 * registrarListeners makes the song their listener. The chord sequence's cursor is shared:
 * getAcordesDistintos and getNomesAcordes restart it, and ajustarInstanteFim reads the sequences'
 * last keys to put the song's end on the last slot of a bar.
 */
#include "song/Musica.h"

#include <algorithm>

#include "instruments/GerenciadorRitmos.h"
#include "song/CompassoTempo.h"

Musica::Musica()
    : tonalidade_("C"), batidasCompasso_(4), acordesCompasso_(4), volumeMusica_(100), instanteFim_(4) {
    sequenciaAndamentos_.inserir(1, kAndamentoInicial);
    const Padrao& primeiro = *GerenciadorRitmos::getInstance().getRitmo(0)->getPadrao(0);
    sequenciaPadroes_.inserir(1, primeiro);
    // Only now does the song listen: the defaults above leave it unmodified.
    registrarListeners();
}

// The members are built by default first; the assignment then copies the content and, through
// registrarListeners, makes this song the listener of its parts.
Musica::Musica(const Musica& outra) : NotificadorProprio(outra), AlteracaoListener(outra) {
    Musica::operator=(outra);
}

Musica& Musica::operator=(const Musica& outra) {
    if (this != &outra) {
        nome_ = outra.nome_;
        autor_ = outra.autor_;
        interprete_ = outra.interprete_;
        comentario_ = outra.comentario_;
        copyright_ = outra.copyright_;
        tonalidade_ = outra.tonalidade_;
    }
    batidasCompasso_ = outra.batidasCompasso_;
    acordesCompasso_ = outra.acordesCompasso_;
    volumeMusica_ = outra.volumeMusica_;
    instanteFim_ = outra.instanteFim_;
    alterada_ = outra.alterada_;
    sequenciaAcordes_ = outra.sequenciaAcordes_;
    sequenciaPadroes_ = outra.sequenciaPadroes_;
    sequenciaAndamentos_ = outra.sequenciaAndamentos_;
    letra_ = outra.letra_;
    registrarListeners();
    midi_ = outra.midi_;
    sequenciaSolos_ = outra.sequenciaSolos_;
    return *this;
}

// One notifier, holding only this song, is given to six parts; soloEdicao_ is left out, so the
// song hears the solo being edited only once setSoloEdicao adds it as listener.
void Musica::registrarListeners() {
    Notificador soEstaMusica;
    soEstaMusica.addListener(this);
    sequenciaAcordes_.setNotificador(soEstaMusica);
    sequenciaPadroes_.setNotificador(soEstaMusica);
    sequenciaAndamentos_.setNotificador(soEstaMusica);
    letra_.setNotificador(soEstaMusica);
    midi_.setNotificador(soEstaMusica);
    sequenciaSolos_.setNotificador(soEstaMusica);
}

// The flag is set before the listeners run, so any of them that asks isAlterada already sees true.
void Musica::notificar(unsigned char tipo) {
    alterada_ = true;
    NotificadorProprio::notificar(tipo);
}

void Musica::setTexto(std::string& campo, const std::string& valor, unsigned char tipo) {
    campo = valor;
    notificar(tipo);
}

void Musica::setInteiro(int32_t& campo, int32_t valor, unsigned char tipo) {
    campo = valor;
    notificar(tipo);
}

void Musica::setNome(const std::string& nome) { setTexto(nome_, nome, ALTERACAO_INFORMACOES); }
void Musica::setAutor(const std::string& autor) { setTexto(autor_, autor, ALTERACAO_INFORMACOES); }
void Musica::setInterprete(const std::string& interprete) {
    setTexto(interprete_, interprete, ALTERACAO_INFORMACOES);
}
void Musica::setComentario(const std::string& comentario) {
    setTexto(comentario_, comentario, ALTERACAO_INFORMACOES);
}
void Musica::setCopyright(const std::string& copyright) { setTexto(copyright_, copyright, ALTERACAO_INFORMACOES); }
void Musica::setTonalidade(const std::string& tonalidade) {
    setTexto(tonalidade_, tonalidade, ALTERACAO_PROPRIEDADES);
}
void Musica::setBatidasCompasso(int32_t batidas) { setInteiro(batidasCompasso_, batidas, ALTERACAO_PROPRIEDADES); }
void Musica::setAcordesCompasso(int32_t acordes) { setInteiro(acordesCompasso_, acordes, ALTERACAO_PROPRIEDADES); }
void Musica::setVolumeMusica(int32_t volume) { setInteiro(volumeMusica_, volume, ALTERACAO_CONTEUDO); }

void Musica::setInstanteFim(Instante instante) {
    instanteFim_ = instante;
    notificar(ALTERACAO_CONTEUDO);
}

void Musica::setSequenciaAcordes(const SequenciaAcordes& sequencia) {
    substituirParte(sequenciaAcordes_, sequencia, ALTERACAO_CONTEUDO);
}

void Musica::setSequenciaPadroes(const SequenciaPadroes& sequencia) {
    substituirParte(sequenciaPadroes_, sequencia, ALTERACAO_CONTEUDO);
}

void Musica::setSequenciaAndamentos(const SequenciaAndamentos& sequencia) {
    substituirParte(sequenciaAndamentos_, sequencia, ALTERACAO_CONTEUDO);
}

void Musica::setSequenciaSolos(const SequenciaSolos& sequencia) {
    substituirParte(sequenciaSolos_, sequencia, ALTERACAO_CONTEUDO);
}

void Musica::setLetra(const Letra& letra) {
    substituirParte(letra_, letra, ALTERACAO_LETRA);
}

void Musica::setMidi(const MusicaMidi& midi) {
    substituirParte(midi_, midi, ALTERACAO_CONTEUDO);
}

void Musica::setSoloEdicao(const ColecaoEventoSolo& solo) {
    substituirParte(soloEdicao_, solo, ALTERACAO_CONTEUDO);
}

// Restarts the chord sequence's cursor, so a walk in progress over it starts again afterwards.
// Each voicing is compared by value with those kept so far: for C, G, C, F the result is C, G, F.
ColecaoPtr<PosicaoHarmonica> Musica::getAcordesDistintos() {
    ColecaoPtr<PosicaoHarmonica> distintos;
    sequenciaAcordes_.reiniciar();
    while (sequenciaAcordes_.temProximo()) {
        const PosicaoHarmonica* posicao = sequenciaAcordes_.getProximoElemento();
        bool repetida = false;
        for (int i = 0; i < distintos.size() && !repetida; ++i) {
            repetida = *distintos.getElement(i) == *posicao;
        }
        if (!repetida) {
            distintos.addElement(posicao);
        }
    }
    return distintos;
}

// Also restarts the shared cursor.
std::vector<std::string> Musica::getNomesAcordes() {
    std::vector<std::string> nomes;
    sequenciaAcordes_.reiniciar();
    while (sequenciaAcordes_.temProximo()) {
        nomes.push_back(sequenciaAcordes_.getProximoElemento()->getNome());
    }
    return nomes;
}

// Starts at -1 so that a song with every sequence empty gets slot 0 before rounding.
void Musica::ajustarInstanteFim() {
    int32_t fim = -1;
    if (!sequenciaAcordes_.isVazia()) {
        fim = sequenciaAcordes_.getUltimoIndexador().getValor();
    }
    if (!sequenciaPadroes_.isVazia()) {
        fim = std::max(fim, sequenciaPadroes_.getUltimoIndexador().getValor());
    }
    if (!sequenciaAndamentos_.isVazia()) {
        fim = std::max(fim, sequenciaAndamentos_.getUltimoIndexador().getValor());
    }
    if (!sequenciaSolos_.isVazia()) {
        // The greatest period (by start), not necessarily the one that ends last.
        fim = std::max(fim, sequenciaSolos_.getUltimoIndexador().getFim().getValor());
    }
    // No slot comes before the first, so the walk to a bar's start below is short.
    instanteFim_ = Instante(std::max(fim + 1, 0));
    // Walk to the first slot of a bar, then step back to the last slot of the one before. Without
    // slots per bar there are no bars to round to.
    if (acordesCompasso_ > 0) {
        // Example with 4 slots a bar and bars starting at slots 1, 5 and 9: a latest used slot of
        // 6 gives 7, the walk stops at 9, and the end becomes 8.
        while (getTempo(instanteFim_, *this) != 1.0) {
            ++instanteFim_;
        }
    }
    // Without slots per bar, when some sequence has a key, the end is just the latest used slot,
    // since fim + 1 is stepped back by one.
    --instanteFim_;
}

/*
 * Moves a song between the IMusicConverter queries and the song-file content ConteudoMusica.
 * carregar pulls every answer of a source into a copy of the held song and swaps the copy in only
 * at the end. abrir and salvar read and write that content through the song persistence manager.
 * The queries go the other way: each wraps an element of musica_ in an adapter from
 * ConversaoFretwyn or an adapter class. guardar keeps each adapter in adaptadores_, so the
 * returned pointer lives until the next carregar or the loader's destruction.
 */
#include "converter/MusicLoaderFretwyn.h"

#include <algorithm>

#include "converter/AcordeFretwyn.h"
#include "converter/AndamentoFretwyn.h"
#include "converter/ConversaoFretwyn.h"
#include "converter/InstrumentoFretwyn.h"
#include "converter/MarcacaoLetraFretwyn.h"
#include "converter/PadraoFretwyn.h"
#include "converter/SoloFretwyn.h"
#include "foundation/DException.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/GerenciadorRitmos.h"
#include "instruments/Ritmo.h"
#include "songfile/GerenciadorPersistenciaMusica.h"
#include "songfile/LimitesMusica.h"

namespace {

// Class name given to the exceptions this loader raises.
constexpr const char* kClasse = "MusicLoaderFretwyn";

// The lyrics of a source as lines: each line of its text a lyric line under an empty chord line.
std::vector<std::string> linhasLetra(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    // Example: "A\r\nB" gives {"", "A", "", "B"}. A trailing newline adds no extra pair, because
    // inicio then equals the size. An empty text gives no lines.
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        std::string linha = texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        // Strips the CR so CR LF text, such as getLetra produces, splits like LF text.
        if (!linha.empty() && linha.back() == '\r') {
            linha.pop_back();
        }
        linhas.push_back("");
        linhas.push_back(linha);
        if (fim == std::string::npos) {
            break;
        }
        inicio = fim + 1;
    }
    return linhas;
}

} // namespace

MusicLoaderFretwyn::MusicLoaderFretwyn() {
    musica_.instanteFim = 4;
    musica_.andamentos.inserir(Instante(1), 120);
    Ritmo* ritmo = GerenciadorRitmos::getInstance().getRitmo(0);
    // No pattern is set when the rhythm base has no first rhythm or that rhythm has no patterns.
    if (ritmo != nullptr && ritmo->getNumeroPadroes() > 0) {
        musica_.padroes.inserir(Instante(1), *ritmo->getPadrao(0));
    }
}

MusicLoaderFretwyn::~MusicLoaderFretwyn() = default;

// Turns the adapter into a shared_ptr so adapters of any type fit one vector of shared_ptr<const
// void>, which still runs T's own destructor. The raw pointer returned stays valid while the entry
// is kept.
template <class T> const T* MusicLoaderFretwyn::guardar(std::unique_ptr<T> adaptador) const {
    std::shared_ptr<T> guardado(std::move(adaptador));
    adaptadores_.push_back(guardado);
    return guardado.get();
}

void MusicLoaderFretwyn::converter(const std::string& caminho, int) { abrir(caminho); }

void MusicLoaderFretwyn::abrir(const std::string& caminho) {
    musica_ = GerenciadorPersistenciaMusica::getInstance().abrirConteudo(caminho);
}

bool MusicLoaderFretwyn::salvar(const std::string& caminho) {
    GerenciadorPersistenciaMusica::getInstance().salvarConteudo(musica_, caminho);
    // True whenever salvarConteudo returns without throwing.
    return true;
}

void MusicLoaderFretwyn::carregar(IMusicConverter* origem) {
    if (origem == nullptr) {
        throw IllegalArgumentException("Origem nula", "NULL", kClasse, "carregar(IMusicConverter*)");
    }
    // Works on a copy, so an exception from any conversion below leaves musica_ as it was.
    // Anything the source does not replace carries over from the copy.
    ConteudoMusica musica = musica_;
    const IInstrumento* instrumento = origem->getInstrumento();
    // cordas is 0 when the source has no instrument; it is passed on to every chord conversion.
    const int cordas = instrumento != nullptr ? instrumento->getNumeroCordas() : 0;

    musica.nome = origem->getTitulo();
    musica.autor = origem->getAutor();
    musica.interprete = origem->getInterprete();
    musica.comentario = origem->getComentario();
    musica.copyright = origem->getCopyright();
    musica.tonalidade = origem->getTonalidade();
    musica.batidasCompasso = origem->getBatidasCompasso();
    musica.acordesCompasso = origem->getAcordesCompasso();
    musica.instanteFim = ConversaoFretwyn::instante(origem->getDuracaoTicks()).getValor();

    musica.linhasLetra = linhasLetra(origem->getLetra());
    // Marks are replaced, not merged; a mark with a negative start is dropped.
    musica.marcacoes.clear();
    for (int i = 0; i < origem->getQuantidadeMarcacoes(); ++i) {
        const IEventoMarcacaoLetra* m = origem->getMarcacao(i);
        if (m != nullptr && m->getInicio() >= 0) {
            musica.marcacoes.emplace_back(m->getInstante(), m->getInicio(), m->getTamanho(), m->getLinha());
        }
    }

    if (origem->getQuantidadeAcordes() > 0) {
        SequenciaPtr<PosicaoHarmonica, Instante> acordes;
        for (int i = 0; i < origem->getQuantidadeAcordes(); ++i) {
            const IEventoAcorde* acorde = origem->getAcorde(i);
            if (acorde == nullptr) {
                continue;
            }
            // A chord the song file cannot keep is left out rather than failing the whole song.
            if (auto posicao = ConversaoFretwyn::posicao(*acorde, cordas)) {
                acordes.inserir(ConversaoFretwyn::instante(acorde->getInstante()), &*posicao);
            }
        }
        musica.acordes = acordes;
    }

    if (origem->getQuantidadePadroes() > 0) {
        Sequencia<Padrao, Instante> padroes;
        for (int i = 0; i < origem->getQuantidadePadroes(); ++i) {
            if (const IPadraoRitmico* padrao = origem->getPadrao(i)) {
                padroes.inserir(ConversaoFretwyn::instante(padrao->getInstante()), ConversaoFretwyn::padrao(*padrao));
            }
        }
        musica.padroes = padroes;
    }

    // Unlike chords and patterns, tempi are always replaced. A source with no tempo events leaves
    // the song with none, dropping the constructor's 120. Example: a tempo of 300 is stored as
    // kMaxBpm.
    Sequencia<int, Instante> andamentos;
    for (int i = 0; i < origem->getQuantidadeAndamentos(); ++i) {
        if (const IEventoAndamento* andamento = origem->getAndamento(i)) {
            // The program plays and stores tempi of 40 to 240 beats a minute only.
            int bpm = std::clamp(andamento->getAndamento(), LimitesMusica::kMinBpm, LimitesMusica::kMaxBpm);
            andamentos.inserir(ConversaoFretwyn::instante(andamento->getInstante()), bpm);
        }
    }
    musica.andamentos = andamentos;

    MusicaMidi midi;
    // Indices 0 to 14 are asked for whatever getQuantidadeTrilhas says. Null or empty tracks are
    // skipped and the stored indices close up: if source track 2 is empty, track 3 is stored at
    // index 2.
    for (int i = 0; i < kMaximoTrilhas; ++i) {
        const ITrilhaMIDI* trilha = origem->getTrilha(i);
        if (trilha != nullptr && trilha->getQuantidadeEventos() > 0) {
            midi.addTrilha(ConversaoFretwyn::trilha(*trilha));
        }
    }
    musica.midi = midi;

    Sequencia<ColecaoEventoSolo, PeriodoInstante> solos;
    for (int s = 0; s < origem->getQuantidadeSolos(); ++s) {
        // ConversaoFretwyn::solo gives the period the solo occupies together with its events. The
        // flag passed with it is computed from the source's instrument.
        auto [periodo, solo] = ConversaoFretwyn::solo(*origem, s, ConversaoFretwyn::cordasAlemDoMaximo(instrumento));
        solos.inserir(periodo, solo);
    }
    musica.solos = solos;

    // The one effect outside the loader; it comes after every conversion has succeeded.
    if (instrumento != nullptr) {
        GerenciadorInstrumentos& gerenciador = GerenciadorInstrumentos::getInstance();
        gerenciador.setInstrumento(ConversaoFretwyn::instrumento(*instrumento, gerenciador));
    }
    musica_ = std::move(musica);
    // Pointers returned by earlier queries are no longer valid after this, since their adapters
    // leave with the vector.
    adaptadores_.clear();
}

// Reverses the tick-to-slot conversion that carregar applies to the duration.
int MusicLoaderFretwyn::getDuracaoTicks() const { return ConversaoFretwyn::ticks(Instante(musica_.instanteFim)); }

const ITrilhaMIDI* MusicLoaderFretwyn::getTrilha(int indice) const {
    if (indice < 0 || indice >= getQuantidadeTrilhas()) {
        return nullptr;
    }
    // Each call builds a new adapter. Repeated calls for one index return different pointers, and
    // each one grows adaptadores_ until the next carregar.
    return guardar(ConversaoFretwyn::trilhaMidi(*musica_.midi.getTrilha(indice)));
}

int MusicLoaderFretwyn::getQuantidadeEventosSolo(int solo) const {
    if (!musica_.solos.isPosicaoValida(solo)) {
        return 0;
    }
    return musica_.solos.getElementoPosicao(solo).getNumEventos();
}

const IEventoSolo* MusicLoaderFretwyn::getEventoSolo(int solo, int indice) const {
    if (indice < 0 || indice >= getQuantidadeEventosSolo(solo)) {
        return nullptr;
    }
    // Placed in the song: a loader filled from this one puts the solo back where it is.
    Instante inicio = musica_.solos.getIndexador(solo).getInicio();
    // A start below slot 1 adds no offset. A solo starting at slot 3 shifts every event by
    // ticks(Instante(3)).
    int deslocamento = inicio.getValor() >= 1 ? ConversaoFretwyn::ticks(inicio) : 0;
    return guardar(
        SoloFretwyn::criar(*musica_.solos.getElementoPosicao(solo).getEventos().getElement(indice), deslocamento));
}

const IEventoAcorde* MusicLoaderFretwyn::getAcorde(int indice) const {
    // An index outside the sequence is handled by getElementoPosicao itself. A chord that is not a
    // string-instrument position yields null.
    const PosicaoHarmonica* acorde = musica_.acordes.getElementoPosicao(indice);
    const auto* posicao = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(acorde);
    if (posicao == nullptr) {
        return nullptr;
    }
    return guardar(std::make_unique<AcordeFretwyn>(musica_.acordes.getIndexador(indice), *posicao));
}

const IPadraoRitmico* MusicLoaderFretwyn::getPadrao(int indice) const {
    return guardar(std::make_unique<PadraoFretwyn>(musica_.padroes.getElementoPosicao(indice),
                                                   musica_.padroes.getIndexador(indice)));
}

const IEventoAndamento* MusicLoaderFretwyn::getAndamento(int indice) const {
    return guardar(std::make_unique<AndamentoFretwyn>(musica_.andamentos.getIndexador(indice),
                                                      musica_.andamentos.getElementoPosicao(indice)));
}

std::string MusicLoaderFretwyn::getLetra() const {
    std::string texto;
    // Example: the lines {"", "A"} give "\r\nA". The empty chord lines show up as empty text
    // lines.
    for (size_t i = 0; i < musica_.linhasLetra.size(); ++i) {
        if (i > 0) {
            texto += "\r\n";
        }
        texto += musica_.linhasLetra[i];
    }
    return texto;
}

const IEventoMarcacaoLetra* MusicLoaderFretwyn::getMarcacao(int indice) const {
    if (indice < 0 || indice >= getQuantidadeMarcacoes()) {
        throw OutOfBoundsException("Indice inv\xE1lido", indice, kClasse, "getMarcacao(int)");
    }
    return guardar(std::make_unique<MarcacaoLetraFretwyn>(musica_.marcacoes[static_cast<size_t>(indice)]));
}

const IInstrumento* MusicLoaderFretwyn::getInstrumento() const {
    GerenciadorInstrumentos& gerenciador = GerenciadorInstrumentos::getInstance();
    // Wraps a copy of the manager's current instrument, then sets that copy as current again.
    InstrumentoCordas atual = gerenciador.getInstrumentoAtual();
    const IInstrumento* adaptador = guardar(std::make_unique<InstrumentoFretwyn>(atual));
    gerenciador.setInstrumento(atual);
    return adaptador;
}

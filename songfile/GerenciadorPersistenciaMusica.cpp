/*
 * Saves a song as an XML document and reads it back. Writing turns a Musica into ConteudoMusica
 * (conteudoDe) and builds one tree, section by section. Reading runs a tag state machine (Leitor)
 * that fills a ConteudoMusica, from which musicaDe rebuilds the song. While scanning, the song's
 * own instrument and rhythms are read again from the same file, compared with the bases, renamed
 * on name clashes and kept in the manager's per-read state. Only concluirLeitura, after a complete
 * read, pushes them into the bases, the MIDI output and the GUI, and rewrites the file when names
 * changed.
 */
#include "songfile/GerenciadorPersistenciaMusica.h"


#include <filesystem>
#include <fstream>

#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "foundation/FachadaGUI.h"
#include "foundation/GerenciadorConfiguracao.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "foundation/Persistencia.h"
#include "foundation/Util.h"
#include "foundation/UtilXML.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/BaseRitmos.h"
#include "instruments/GerenciadorRitmos.h"
#include "instruments/XMLInstrumentoParser.h"
#include "playback/SaidaMIDI.h"
#include "platform/xml/XmlScanner.h"
#include "song/EventoGenericoMidi.h"
#include "song/Letra.h"
#include "song/LinhaLetra.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/EventoVolumeMidi.h"
#include "songfile/ElementosMusica.h"
#include "songfile/GerenciadorMidi.h"
#include "songfile/LimitesMusica.h"
#include "songfile/TagsMusica.h"

namespace {

const char* const kClasse = "GerenciadorPersistenciaMusica";
// Every read error is traced to abrirMusica, also when abrirConteudo is the caller.
const char* const kAbrirMusica = "abrirMusica(string)";

// The situation of a song's copy against the base's entry of the same name.
constexpr int kAusente = -1;
// kIgual means same name and same content, so nothing needs doing. kDiferente means same name with
// other content, so the song's copy is renamed.
constexpr int kIgual = 0;
constexpr int kDiferente = 1;

// Policy values from the configuration: 0 asks the user, 2 never adds, and any other value adds
// without asking.
constexpr int kPoliticaPerguntar = 0;
constexpr int kPoliticaNuncaAdicionar = 2;

constexpr int kAndamentoPadrao = 120;

std::string texto(const std::string& secao, const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto(secao, chave);
}

std::unique_ptr<XMLTree> arvore(std::string_view tag) { return std::make_unique<XMLTree>(std::string(tag)); }
using ElementosMusica::folha;

} // namespace

// ---------------------------------------------------------------------------------------------
// The manager

GerenciadorPersistenciaMusica& GerenciadorPersistenciaMusica::getInstance() {
    static GerenciadorPersistenciaMusica gerenciador;
    return gerenciador;
}

GerenciadorPersistenciaMusica::GerenciadorPersistenciaMusica() = default;

GerenciadorPersistenciaMusica::GerenciadorPersistenciaMusica(Dependencias dependencias)
    : dependencias_(std::move(dependencias)) {}

GerenciadorInstrumentos& GerenciadorPersistenciaMusica::instrumentos() const {
    // An injected dependency replaces its singleton. An unset one falls back to the program's
    // global manager, so the default constructor uses only singletons.
    return dependencias_.instrumentos ? *dependencias_.instrumentos : GerenciadorInstrumentos::getInstance();
}

GerenciadorRitmos& GerenciadorPersistenciaMusica::ritmos() const {
    return dependencias_.ritmos ? *dependencias_.ritmos : GerenciadorRitmos::getInstance();
}

SaidaMIDI& GerenciadorPersistenciaMusica::saida() const {
    return dependencias_.saida ? *dependencias_.saida : SaidaMIDI::getInstance();
}

std::string GerenciadorPersistenciaMusica::nomeInstrumentoMidi(int programa) const {
    if (dependencias_.nomeInstrumentoMidi) {
        return dependencias_.nomeInstrumentoMidi(programa);
    }
    return GerenciadorMidi::getInstance().getNomeInstrumento(programa);
}

// ---------------------------------------------------------------------------------------------
// Writing

int GerenciadorPersistenciaMusica::salvarConteudo(const ConteudoMusica& musica, const std::string& arquivo) {
    return Persistencia::getInstance().salvar(arquivo, gerarTexto(musica), true, false);
}

std::string GerenciadorPersistenciaMusica::gerarTexto(const ConteudoMusica& musica) {
    return UtilXML::xmlToStr(0, *gerarXMLMusica(musica));
}

std::unique_ptr<XMLTree> GerenciadorPersistenciaMusica::gerarXMLMusica(const ConteudoMusica& musica) {
    // Sections go out in a fixed order. The reader matches tags by parent, not by position, but
    // configuracoes must come before sequenciaPadroes. The reader loads the song's own patterns
    // when it enters padroesMusica, and each pattern item is resolved against them.
    auto raiz = arvore(TagsMusica::musica);
    raiz->addElement(gerarXMLConfiguracoes(musica.padroes));
    raiz->addElement(gerarXMLInformacoes(musica));
    raiz->addElement(gerarXMLPropriedades(musica));
    std::string letra;
    // Lines are joined with CR LF, with none after the last. ["C G", "la la"] writes "C G" CR LF
    // "la la", and lerLinhasLetra reads back the same two lines.
    for (size_t i = 0; i < musica.linhasLetra.size(); ++i) {
        letra += (i ? "\r\n" : "") + musica.linhasLetra[i];
    }
    raiz->addElement(ElementosMusica::gerarLetra(letra));
    raiz->addElement(folha(TagsMusica::instanteFim, musica.instanteFim));
    raiz->addElement(ElementosMusica::gerarSequenciaAcordes(musica.acordes));
    raiz->addElement(gerarXMLSequenciaPadroes(musica.padroes));
    raiz->addElement(ElementosMusica::gerarSequenciaAndamentos(musica.andamentos));
    raiz->addElement(gerarXMLMidi(musica.midi));
    raiz->addElement(ElementosMusica::gerarSelecoes(musica.marcacoes));
    raiz->addElement(gerarXMLSequenciaSolos(musica.solos));
    return raiz;
}

std::unique_ptr<XMLTree> GerenciadorPersistenciaMusica::gerarXMLConfiguracoes(const Sequencia<Padrao, Instante>& padroes) {
    auto configuracoes = arvore(TagsMusica::configuracoes);
    // The instrument written is the base's current instrument, not one held in the song content.
    GerenciadorInstrumentos& gerenciador = instrumentos();
    configuracoes->addElement(
        ElementosMusica::gerarInstrumentoMusica(gerenciador.getXMLInstrumento(gerenciador.getInstrumentoAtual())));
    // Without patterns, the padroesMusica element is left out entirely.
    if (padroes.isVazia()) {
        return configuracoes;
    }
    // Each rhythm once, in order of first use, holding each of its pattern names once.
    std::vector<Ritmo> usados;
    for (int i = 0; i < padroes.getTamanho(); ++i) {
        const Padrao& padrao = padroes.getElementoPosicao(i);
        // Rhythms are matched by name with a linear search. A pattern already added to its rhythm
        // under the same name is skipped, so a pattern used at ten instants is written once.
        auto ritmo = std::find_if(usados.begin(), usados.end(),
                                  [&](const Ritmo& r) { return r.getNome() == padrao.getNomeRitmo(); });
        if (ritmo == usados.end()) {
            usados.emplace_back(padrao.getNomeRitmo());
            usados.back().adicionarPadrao(padrao);
        } else if (ritmo->getIndicePadrao(padrao.getNome()) < 0) {
            ritmo->adicionarPadrao(padrao);
        }
    }
    auto padroesMusica = configuracoes->addElement(arvore(TagsMusica::padroesMusica));
    for (const Ritmo& ritmo : usados) {
        // The rhythm manager builds each rhythm's element, holding only the patterns this song
        // uses.
        padroesMusica->addElement(ritmos().getXMLRitmo(ritmo));
    }
    return configuracoes;
}

std::unique_ptr<XMLTree> GerenciadorPersistenciaMusica::gerarXMLInformacoes(const ConteudoMusica& musica) {
    auto informacoes = arvore(TagsMusica::informacoes);
    informacoes->addElement(folha(TagsMusica::nome, musica.nome));
    informacoes->addElement(folha(TagsMusica::autor, musica.autor));
    informacoes->addElement(folha(TagsMusica::interprete, musica.interprete));
    informacoes->addElement(folha(TagsMusica::comentario, musica.comentario));
    informacoes->addElement(folha(TagsMusica::copyright, musica.copyright));
    return informacoes;
}

std::unique_ptr<XMLTree> GerenciadorPersistenciaMusica::gerarXMLPropriedades(const ConteudoMusica& musica) {
    auto propriedades = arvore(TagsMusica::propriedades);
    propriedades->addElement(folha(TagsMusica::tonalidade, musica.tonalidade));
    propriedades->addElement(folha(TagsMusica::batidasCompasso, musica.batidasCompasso));
    propriedades->addElement(folha(TagsMusica::acordesCompasso, musica.acordesCompasso));
    propriedades->addElement(folha(TagsMusica::volumeMusica, musica.volumeMusica));
    return propriedades;
}

std::unique_ptr<XMLTree> GerenciadorPersistenciaMusica::gerarXMLSequenciaPadroes(const Sequencia<Padrao, Instante>& padroes) {
    auto sequencia = arvore(TagsMusica::sequenciaPadroes);
    for (int i = 0; i < padroes.getTamanho(); ++i) {
        const Padrao& padrao = padroes.getElementoPosicao(i);
        auto item = sequencia->addElement(arvore(TagsMusica::instantePadrao));
        // Only the rhythm and pattern names are stored for each instant. On reading,
        // resolverPadrao looks the pattern up again by these names.
        item->addElement(folha(TagsMusica::instante, padroes.getIndexador(i).getValor()));
        item->addElement(folha(TagsMusica::ritmo, padrao.getNomeRitmo()));
        item->addElement(folha(TagsMusica::padrao, padrao.getNome()));
    }
    return sequencia;
}

std::unique_ptr<XMLTree> GerenciadorPersistenciaMusica::gerarXMLMidi(const MusicaMidi& midi) {
    auto raiz = arvore(TagsMusica::midi);
    for (int i = 0; i < midi.getNumTrilhas(); ++i) {
        const Trilha& trilha = *midi.getTrilha(i);
        auto elemento = raiz->addElement(arvore(TagsMusica::trilha));
        // The id is stored so that reading can restore it with setId. Tracks compare by id alone.
        elemento->addElement(folha(TagsMusica::idTrilha, trilha.getId()));
        elemento->addElement(folha(TagsMusica::nomeTrilha, trilha.getNomeTrilha()));
        // The instrument name is looked up from the program number at write time. The track's own
        // stored name is not used.
        elemento->addElement(folha(TagsMusica::nomeInstrumento, nomeInstrumentoMidi(trilha.getNumInstrumento())));
        elemento->addElement(folha(TagsMusica::numInstrumento, trilha.getNumInstrumento()));
        elemento->addElement(folha(TagsMusica::canalTrilha, trilha.getCanal()));
        elemento->addElement(folha(TagsMusica::volumeTrilha, trilha.getVolume()));
        elemento->addElement(folha(TagsMusica::instanteInicio, trilha.getInstanteInicio().getValor()));
        const auto& eventos = trilha.getEventos();
        // A track without events gets no colecaoEventos element at all.
        if (eventos.size() == 0) {
            continue;
        }
        auto colecao = elemento->addElement(arvore(TagsMusica::colecaoEventos));
        for (int j = 0; j < eventos.size(); ++j) {
            const EventoSequenciamentoMidi* evento = eventos.getElement(j);
            std::unique_ptr<XMLTree> item;
            // Each kind writes the fields its reader case expects. An event of none of the four
            // kinds is left out by the continue below.
            if (const auto* on = dynamic_cast<const EventoNoteOnMidi*>(evento)) {
                item = arvore(TagsMusica::eventoNoteOn);
                item->addElement(folha(TagsMusica::timeStamp, on->getInstante()));
                item->addElement(folha(TagsMusica::canal, on->getCanal()));
                item->addElement(folha(TagsMusica::frequencia, on->getFrequencia()));
                item->addElement(folha(TagsMusica::volume, on->getVolume()));
            } else if (const auto* off = dynamic_cast<const EventoNoteOffMidi*>(evento)) {
                item = arvore(TagsMusica::eventoNoteOff);
                item->addElement(folha(TagsMusica::timeStamp, off->getInstante()));
                item->addElement(folha(TagsMusica::canal, off->getCanal()));
                item->addElement(folha(TagsMusica::frequencia, off->getFrequencia()));
            } else if (const auto* vol = dynamic_cast<const EventoVolumeMidi*>(evento)) {
                item = arvore(TagsMusica::eventoVolume);
                item->addElement(folha(TagsMusica::timeStamp, vol->getInstante()));
                item->addElement(folha(TagsMusica::canal, vol->getCanal()));
                item->addElement(folha(TagsMusica::volume, vol->getVolume()));
            } else if (const auto* gen = dynamic_cast<const EventoGenericoMidi*>(evento)) {
                item = arvore(TagsMusica::eventoGenerico);
                item->addElement(folha(TagsMusica::timeStamp, gen->getInstante()));
                item->addElement(folha(TagsMusica::canal, gen->getCanal()));
                item->addElement(folha(TagsMusica::status, gen->getStatus()));
                item->addElement(folha(TagsMusica::data1, gen->getData1()));
                item->addElement(folha(TagsMusica::data2, gen->getData2()));
            } else {
                continue;
            }
            colecao->addElement(std::move(item));
        }
    }
    return raiz;
}

std::unique_ptr<XMLTree>
GerenciadorPersistenciaMusica::gerarXMLSequenciaSolos(const Sequencia<ColecaoEventoSolo, PeriodoInstante>& solos) {
    auto sequencia = arvore(TagsMusica::sequenciaSolos);
    for (int i = 0; i < solos.getTamanho(); ++i) {
        // A solo collection holds its period's start and end slots, then its note events in their
        // own order.
        const PeriodoInstante periodo = solos.getIndexador(i);
        auto colecao = sequencia->addElement(arvore(TagsMusica::colSolo));
        colecao->addElement(folha(TagsMusica::instanteInicioSolo, periodo.getInicio().getValor()));
        colecao->addElement(folha(TagsMusica::instanteFimSolo, periodo.getFim().getValor()));
        const auto& eventos = solos.getElementoPosicao(i).getEventos();
        for (int j = 0; j < eventos.size(); ++j) {
            const EventoSolo* evento = eventos.getElement(j);
            // A note-on also carries finger and intensity, while a note-off carries only fret,
            // string and time. Solo events of neither kind are not written.
            if (const auto* on = dynamic_cast<const EventoSoloOn*>(evento)) {
                auto nota = colecao->addElement(arvore(TagsMusica::soloOn));
                nota->addElement(folha(TagsMusica::casa, on->getCasa()));
                nota->addElement(folha(TagsMusica::corda, on->getCorda()));
                nota->addElement(folha(TagsMusica::time, on->getInstante()));
                nota->addElement(folha(TagsMusica::dedo, on->getDedo()));
                nota->addElement(folha(TagsMusica::inten, on->getIntensidade()));
            } else if (const auto* off = dynamic_cast<const EventoSoloOff*>(evento)) {
                auto nota = colecao->addElement(arvore(TagsMusica::soloOff));
                nota->addElement(folha(TagsMusica::casa, off->getCasa()));
                nota->addElement(folha(TagsMusica::corda, off->getCorda()));
                nota->addElement(folha(TagsMusica::time, off->getInstante()));
            }
        }
    }
    return sequencia;
}

// ---------------------------------------------------------------------------------------------
// Reading: a state machine over the document's tags. A value is taken only inside its expected
// parent; tags elsewhere change nothing.

namespace {

// One state per element the reader takes values from. Nome and Instante each stand for several
// parents, which pai_ remembers while they are open.
enum class Estado {
    Fora, Musica, Configuracoes, InstrumentoMusica, PadroesMusica, Informacoes, Nome, Autor, Interprete,
    Comentario, Copyright, Propriedades, Tonalidade, VolumeMusica, BatidasCompasso, AcordesCompasso, Letra,
    InstanteFim, SequenciaAcordes, InstanteAcorde, Instante, Acorde, Id, SequenciaPadroes, InstantePadrao,
    Ritmo, Padrao, SequenciaAndamentos, InstanteAndamento, Bpm, Midi, Trilha, IdTrilha, NomeTrilha,
    NomeInstrumento, NumInstrumento, CanalTrilha, VolumeTrilha, InstanteInicio, TimeStamp, Canal, Frequencia,
    Volume, Status, Data1, Data2, Selecoes, EventoSelecao, InstanteSel, InicioSel, TamanhoSel, LinhaSel,
    SequenciaSolos, ColSolo, InstanteInicioSolo, InstanteFimSolo, Casa, Corda, Time, Dedo, Inten,
};

// An element entered from its container by its start tag and left back to it by its end tag.
struct Regra {
    std::string_view tag;
    Estado estado;
    Estado pai;
};

namespace T = TagsMusica;
using E = Estado;

// Lookups are linear and the first match wins. trilha, nome, instante, the event tags and
// soloOn/soloOff are absent here, because inicio and fim handle them before consulting this table.
// Every value tag under a track names Trilha as its parent, so track fields and event fields share
// one state.
constexpr Regra kRegras[] = {
    {T::musica, E::Musica, E::Fora},
    {T::configuracoes, E::Configuracoes, E::Musica},
    {T::instrumentoMusica, E::InstrumentoMusica, E::Configuracoes},
    {T::padroesMusica, E::PadroesMusica, E::Configuracoes},
    {T::informacoes, E::Informacoes, E::Musica},
    {T::autor, E::Autor, E::Informacoes},
    {T::interprete, E::Interprete, E::Informacoes},
    {T::comentario, E::Comentario, E::Informacoes},
    {T::copyright, E::Copyright, E::Informacoes},
    {T::propriedades, E::Propriedades, E::Musica},
    {T::tonalidade, E::Tonalidade, E::Propriedades},
    {T::volumeMusica, E::VolumeMusica, E::Propriedades},
    {T::batidasCompasso, E::BatidasCompasso, E::Propriedades},
    {T::acordesCompasso, E::AcordesCompasso, E::Propriedades},
    {T::letra, E::Letra, E::Musica},
    {T::instanteFim, E::InstanteFim, E::Musica},
    {T::sequenciaAcordes, E::SequenciaAcordes, E::Musica},
    {T::instanteAcorde, E::InstanteAcorde, E::SequenciaAcordes},
    {T::acorde, E::Acorde, E::InstanteAcorde},
    {T::id, E::Id, E::Acorde},
    {T::sequenciaPadroes, E::SequenciaPadroes, E::Musica},
    {T::instantePadrao, E::InstantePadrao, E::SequenciaPadroes},
    {T::ritmo, E::Ritmo, E::InstantePadrao},
    {T::padrao, E::Padrao, E::InstantePadrao},
    {T::sequenciaAndamentos, E::SequenciaAndamentos, E::Musica},
    {T::instanteAndamento, E::InstanteAndamento, E::SequenciaAndamentos},
    {T::bpm, E::Bpm, E::InstanteAndamento},
    {T::midi, E::Midi, E::Musica},
    {T::idTrilha, E::IdTrilha, E::Trilha},
    {T::nomeTrilha, E::NomeTrilha, E::Trilha},
    {T::nomeInstrumento, E::NomeInstrumento, E::Trilha},
    {T::numInstrumento, E::NumInstrumento, E::Trilha},
    {T::canalTrilha, E::CanalTrilha, E::Trilha},
    {T::volumeTrilha, E::VolumeTrilha, E::Trilha},
    {T::instanteInicio, E::InstanteInicio, E::Trilha},
    {T::timeStamp, E::TimeStamp, E::Trilha},
    {T::canal, E::Canal, E::Trilha},
    {T::frequencia, E::Frequencia, E::Trilha},
    {T::volume, E::Volume, E::Trilha},
    {T::status, E::Status, E::Trilha},
    {T::data1, E::Data1, E::Trilha},
    {T::data2, E::Data2, E::Trilha},
    {T::selecoes, E::Selecoes, E::Musica},
    {T::eventoSelecao, E::EventoSelecao, E::Selecoes},
    {T::instanteSel, E::InstanteSel, E::EventoSelecao},
    {T::inicioSel, E::InicioSel, E::EventoSelecao},
    {T::tamanhoSel, E::TamanhoSel, E::EventoSelecao},
    {T::linhaSel, E::LinhaSel, E::EventoSelecao},
    {T::sequenciaSolos, E::SequenciaSolos, E::Musica},
    {T::colSolo, E::ColSolo, E::SequenciaSolos},
    {T::instanteInicioSolo, E::InstanteInicioSolo, E::ColSolo},
    {T::instanteFimSolo, E::InstanteFimSolo, E::ColSolo},
    {T::casa, E::Casa, E::ColSolo},
    {T::corda, E::Corda, E::ColSolo},
    {T::time, E::Time, E::ColSolo},
    {T::dedo, E::Dedo, E::ColSolo},
    {T::inten, E::Inten, E::ColSolo},
};

// Finds the element that a start tag opens from the current state. A tag not allowed there gives
// null and is ignored.
const Regra* regraDoInicio(std::string_view tag, Estado estado) {
    for (const Regra& regra : kRegras) {
        if (regra.tag == tag && regra.pai == estado) {
            return &regra;
        }
    }
    return nullptr;
}

// Finds the rule whose own state is the current one, and fim returns to that rule's parent. An end
// tag that does not close the current state is ignored, so a stray end tag cannot pop out of a
// container.
const Regra* regraDoFim(std::string_view tag, Estado estado) {
    for (const Regra& regra : kRegras) {
        if (regra.tag == tag && regra.estado == estado) {
            return &regra;
        }
    }
    return nullptr;
}

// Each of these elements is read as a group of fields in the Trilha state and becomes one event at
// its end tag.
bool isEvento(std::string_view tag) {
    return tag == T::eventoNoteOn || tag == T::eventoNoteOff || tag == T::eventoVolume || tag == T::eventoGenerico;
}

} // namespace

// Holds the state of one document's read. The manager it refers to keeps the instrument and
// pattern state that concluirLeitura uses after the Leitor is gone.
class GerenciadorPersistenciaMusica::Leitor {
public:
    Leitor(GerenciadorPersistenciaMusica& gerenciador, const std::string& arquivo)
        : gerenciador_(gerenciador), arquivo_(arquivo) {}

    // Hands each start tag, end tag and text piece to inicio, fim and texto in document order.
    // Other scanner parts are ignored.
    ConteudoMusica ler(const std::string& documento) {
        XmlScanner scanner;
        scanner.carregarTexto(documento);
        scanner.setNormalizar(false);
        scanner.iniciar();
        while (scanner.avancar()) {
            switch (scanner.getParte()) {
            case XmlScanner::Parte::Inicio:
                inicio(scanner.getNome());
                break;
            case XmlScanner::Parte::Fim:
                fim(scanner.getNome());
                break;
            case XmlScanner::Parte::Texto:
                texto(scanner.getTexto());
                break;
            default:
                break;
            }
        }
        // A document without a top-level musica element is refused as an invalid song file, even
        // when it scanned without error.
        if (!raizVista_) {
            throw XMLParseException(::texto("exception", "arquivoInvalido"), std::string(T::musica), kClasse,
                                    kAbrirMusica);
        }
        if (musica_.andamentos.isVazia()) {
            musica_.andamentos.inserir(::Instante(1), kAndamentoPadrao);
        }
        musica_.acordes.reiniciar();
        musica_.padroes.reiniciar();
        musica_.andamentos.reiniciar();
        musica_.solos.reiniciar();
        // The content is moved out, and lerConteudo builds a fresh Leitor for each read.
        return std::move(musica_);
    }

private:
    void inicio(const std::string& tag) {
        // nome serves the song information, a chord and the instrument section, and instante
        // serves chord, pattern and tempo items. The parent is saved in pai_ and restored at the
        // end tag. Both are leaves, so one saved parent is enough.
        if (tag == T::nome && (estado_ == E::Informacoes || estado_ == E::Acorde || estado_ == E::InstrumentoMusica)) {
            pai_ = estado_;
            estado_ = E::Nome;
        } else if (tag == T::instante &&
                   (estado_ == E::InstanteAcorde || estado_ == E::InstantePadrao || estado_ == E::InstanteAndamento)) {
            pai_ = estado_;
            estado_ = E::Instante;
        } else if (tag == T::trilha && estado_ == E::Midi) {
            // Each trilha start tag begins a new track and drops any unfinished one. The new track
            // holds a fresh id until idTrilha sets the stored one.
            trilha_ = std::make_unique<::Trilha>();
            estado_ = E::Trilha;
        } else if (isEvento(tag) && estado_ == E::Midi) {
            // When a track's first event ends, the state moves to Midi. Each later event start
            // brings it back to Trilha, where that event's fields are read into the same trilha_.
            estado_ = E::Trilha;
        } else if ((tag == T::soloOn || tag == T::soloOff) && estado_ == E::ColSolo) {
            // The note's fields follow in the solo's own state.
        } else if (const Regra* regra = regraDoInicio(tag, estado_)) {
            estado_ = regra->estado;
            // Entering padroesMusica loads the song's patterns once per document, before any
            // sequenciaPadroes item needs them.
            if (estado_ == E::Musica) {
                raizVista_ = true;
            } else if (estado_ == E::PadroesMusica && !padroesVistos_) {
                padroesVistos_ = true;
                gerenciador_.lerPadroesMusica(arquivo_);
            }
        }
    }

    void fim(const std::string& tag) {
        if ((tag == T::nome && estado_ == E::Nome) || (tag == T::instante && estado_ == E::Instante)) {
            estado_ = pai_;
        } else if (isEvento(tag) && estado_ == E::Trilha) {
            // The event is built from the last value read for each field. A field the element did
            // not carry keeps the value from an earlier event, or the reader's start value.
            adicionarEvento(tag);
            estado_ = E::Midi;
        } else if (tag == T::trilha && (estado_ == E::Midi || estado_ == E::Trilha)) {
            // The track goes to the song when its end tag arrives, and trilha_ is then cleared.
            // Event end tags before the next trilha therefore add nothing, since adicionarEvento
            // returns on null.
            if (trilha_) {
                musica_.midi.addTrilha(trilha_.get());
                trilha_.reset();
            }
            estado_ = E::Midi;
        } else if ((tag == T::soloOn || tag == T::soloOff) && estado_ == E::ColSolo) {
            // A solo note uses the fret, string, time, finger and intensity last read inside
            // ColSolo. Only the intensity goes back to -1 after each note; the other fields carry
            // over to the next note.
            if (tag == T::soloOn) {
                solo_.adicionarEvento(std::make_unique<EventoSoloOn>(casa_, corda_, time_, dedo_, inten_));
            } else {
                solo_.adicionarEvento(std::make_unique<EventoSoloOff>(casa_, corda_, time_));
            }
            inten_ = -1;
        } else if (tag == T::selecoes && estado_ == E::EventoSelecao) {
            estado_ = E::Selecoes;
        } else if (const Regra* regra = regraDoFim(tag, estado_)) {
            // The marking is stored as it stands. marcacao_ is never reset, so a field a marking
            // omits keeps the previous marking's value.
            if (estado_ == E::EventoSelecao) {
                marcacoes_.push_back(marcacao_);
            } else if (estado_ == E::Selecoes) {
                // Markings reach the content only when selecoes closes.
                musica_.marcacoes = marcacoes_;
            } else if (estado_ == E::ColSolo) {
                // The collection is stored under its period, then the period and the collection
                // are reset for the next one. A start or end slot the file omits stays -1.
                musica_.solos.inserir(PeriodoInstante(::Instante(inicioSolo_), ::Instante(fimSolo_)), solo_);
                inicioSolo_ = fimSolo_ = -1;
                solo_ = ColecaoEventoSolo();
            }
            estado_ = regra->pai;
        }
    }

    void adicionarEvento(std::string_view tag) {
        if (!trilha_) {
            return;
        }
        std::unique_ptr<EventoSequenciamentoMidi> evento;
        if (tag == T::eventoNoteOn) {
            evento = std::make_unique<EventoNoteOnMidi>(timeStamp_, canal_, frequencia_, volume_);
        } else if (tag == T::eventoNoteOff) {
            evento = std::make_unique<EventoNoteOffMidi>(timeStamp_, canal_, frequencia_);
        } else if (tag == T::eventoVolume) {
            evento = std::make_unique<EventoVolumeMidi>(timeStamp_, canal_, volume_);
        } else {
            // isEvento limits the tag to four names, so this branch is eventoGenerico.
            evento = std::make_unique<EventoGenericoMidi>(timeStamp_, status_, canal_, data1_, data2_);
        }
        trilha_->addEvento(std::move(evento));
    }

    // The bounded form refuses values outside minimo..maximo. The unbounded form below accepts any
    // integer that strToInt reads.
    int32_t inteiro(const std::string& valor, std::string_view tag, int32_t minimo, int32_t maximo) const {
        return ElementosMusica::lerInteiro(valor, tag, minimo, maximo);
    }
    int32_t inteiro(const std::string& valor, std::string_view tag) const {
        return UtilXML::strToInt(valor, std::string(tag));
    }

    void texto(const std::string& valor) {
        using namespace LimitesMusica;
        // Text is applied according to the state alone. Text met in a container state such as
        // Musica or Trilha falls to the default case and is dropped.
        switch (estado_) {
        case E::Nome:
            if (pai_ == E::Informacoes) {
                musica_.nome = valor;
            } else if (pai_ == E::Acorde) {
                nomeAcorde_ = valor;
            } else if (pai_ == E::InstrumentoMusica && !instrumentoVisto_) {
                // Each of these reads the whole file again: once per file, however many names
                // or sections a damaged file repeats.
                instrumentoVisto_ = true;
                // lerInstrumento does not use the name text; it parses the instrument from the
                // file itself.
                gerenciador_.lerInstrumento(arquivo_, valor);
            }
            break;
        case E::Autor: musica_.autor = valor; break;
        case E::Interprete: musica_.interprete = valor; break;
        case E::Comentario: musica_.comentario = valor; break;
        case E::Copyright: musica_.copyright = valor; break;
        case E::Tonalidade: musica_.tonalidade = valor; break;
        // The song volume, track id, program and track volume accept any integer. The other
        // numeric fields are refused outside the LimitesMusica ranges.
        case E::VolumeMusica: musica_.volumeMusica = inteiro(valor, T::volumeMusica); break;
        case E::BatidasCompasso: {
            const int32_t batidas = inteiro(valor, T::batidasCompasso);
            // Only 3 or 4 beats per bar are accepted, and only 3, 4, 6 or 8 chords per bar. Any
            // other integer refuses the whole file.
            if (batidas != 3 && batidas != 4) {
                ElementosMusica::recusar(T::batidasCompasso);
            }
            musica_.batidasCompasso = batidas;
            break;
        }
        case E::AcordesCompasso: {
            const int32_t acordes = inteiro(valor, T::acordesCompasso);
            if (acordes != 3 && acordes != 4 && acordes != 6 && acordes != 8) {
                ElementosMusica::recusar(T::acordesCompasso);
            }
            musica_.acordesCompasso = acordes;
            break;
        }
        case E::Letra: musica_.linhasLetra = ElementosMusica::lerLinhasLetra(valor); break;
        case E::InstanteFim: musica_.instanteFim = inteiro(valor, T::instanteFim, 0, kMaxInstante); break;
        // One instante_ serves chords, patterns and tempos. An item's instant must therefore come
        // before its value, as the writer puts it, and an item without one reuses the previous
        // instant.
        case E::Instante: instante_ = inteiro(valor, T::instante, 0, kMaxInstante); break;
        case E::Id: {
            // The chord's name must come before its id, because reading the id is what inserts the
            // chord. The stored object is a PosicaoHarmonicaInstrumentoCordas built from the name
            // and the key.
            PosicaoHarmonicaInstrumentoCordas posicao(nomeAcorde_, Util::strToInt64(valor));
            musica_.acordes.inserir(::Instante(instante_), &posicao);
            break;
        }
        case E::Ritmo: nomeRitmo_ = valor; break;
        case E::Padrao:
            // A pattern found neither in the song's copies nor in the base is dropped without
            // error.
            if (auto padrao = gerenciador_.resolverPadrao(nomeRitmo_, valor)) {
                musica_.padroes.inserir(::Instante(instante_), *padrao);
            }
            break;
        case E::Bpm: musica_.andamentos.inserir(::Instante(instante_), inteiro(valor, T::bpm, kMinBpm, kMaxBpm)); break;
        // Track fields are applied only while a track is open. The stored id replaces the one
        // drawn when the track started.
        case E::IdTrilha: if (trilha_) trilha_->setId(inteiro(valor, T::idTrilha)); break;
        case E::NomeTrilha: if (trilha_) trilha_->setNomeTrilha(valor); break;
        case E::NomeInstrumento: if (trilha_) trilha_->setNomeInstrumento(valor); break;
        case E::NumInstrumento: if (trilha_) trilha_->setNumInstrumento(inteiro(valor, T::numInstrumento)); break;
        case E::CanalTrilha: if (trilha_) trilha_->setCanal(inteiro(valor, T::canalTrilha, 0, kMaxCanal)); break;
        case E::VolumeTrilha: if (trilha_) trilha_->setVolume(inteiro(valor, T::volumeTrilha)); break;
        case E::InstanteInicio:
            if (trilha_) trilha_->setInstanteInicio(::Instante(inteiro(valor, T::instanteInicio, 0, kMaxInstante)));
            break;
        case E::TimeStamp: timeStamp_ = inteiro(valor, T::timeStamp, 0, kMaxTick); break;
        case E::Canal: canal_ = inteiro(valor, T::canal, 0, kMaxCanal); break;
        case E::Frequencia: frequencia_ = inteiro(valor, T::frequencia, 0, kMaxByteDados); break;
        case E::Volume: volume_ = inteiro(valor, T::volume, 0, kMaxByteDados); break;
        case E::Status: status_ = inteiro(valor, T::status, kMinStatus, kMaxStatus); break;
        case E::Data1: data1_ = inteiro(valor, T::data1, 0, kMaxByteDados); break;
        case E::Data2: data2_ = inteiro(valor, T::data2, 0, kMaxByteDados); break;
        // Among a marking's fields, only the instant may be -1.
        case E::InstanteSel: marcacao_.setInstante(inteiro(valor, T::instanteSel, -1, kMaxTick)); break;
        case E::InicioSel: marcacao_.setInicio(inteiro(valor, T::inicioSel, 0, kMaxColunaLetra)); break;
        case E::TamanhoSel: marcacao_.setTamanho(inteiro(valor, T::tamanhoSel, 0, kMaxColunaLetra)); break;
        case E::LinhaSel: marcacao_.setLinha(inteiro(valor, T::linhaSel, 0, kMaxLinhaLetra)); break;
        // Solo slots accept -1, the value they are reset to after each collection.
        case E::InstanteInicioSolo: inicioSolo_ = inteiro(valor, T::instanteInicioSolo, -1, kMaxInstante); break;
        case E::InstanteFimSolo: fimSolo_ = inteiro(valor, T::instanteFimSolo, -1, kMaxInstante); break;
        case E::Casa: casa_ = inteiro(valor, T::casa, -1, kMaxCasaSolo); break;
        case E::Corda: corda_ = inteiro(valor, T::corda, -1, kMaxCordaSolo); break;
        case E::Time: time_ = inteiro(valor, T::time, 0, kMaxTick); break;
        case E::Dedo: dedo_ = inteiro(valor, T::dedo, -1, kMaxDedoSolo); break;
        case E::Inten: inten_ = inteiro(valor, T::inten, -1, kMaxByteDados); break;
        default: break;
        }
    }

    GerenciadorPersistenciaMusica& gerenciador_;
    // Only a reference to the caller's path is kept, so a Leitor must not outlive the string
    // passed to its constructor.
    const std::string& arquivo_;
    ConteudoMusica musica_;
    Estado estado_ = E::Fora;
    Estado pai_ = E::Fora;
    bool raizVista_ = false;
    bool instrumentoVisto_ = false;
    bool padroesVistos_ = false;
    int32_t instante_ = 0;
    std::string nomeAcorde_;
    std::string nomeRitmo_;
    std::unique_ptr<::Trilha> trilha_;
    int32_t timeStamp_ = 0, canal_ = 0, frequencia_ = 0, volume_ = 0, status_ = 0x80, data1_ = 0, data2_ = 0;
    std::vector<EventoMarcacaoLetra> marcacoes_;
    EventoMarcacaoLetra marcacao_;
    ColecaoEventoSolo solo_;
    int32_t inicioSolo_ = -1, fimSolo_ = -1;
    int32_t casa_ = 0, corda_ = 0, time_ = 0, dedo_ = 0, inten_ = -1;
};

int GerenciadorPersistenciaMusica::salvarMusica(const Musica& musica, const std::string& arquivo) {
    return salvarConteudo(conteudoDe(musica), arquivo);
}

Musica GerenciadorPersistenciaMusica::abrirMusica(const std::string& arquivo) {
    const ConteudoMusica conteudo = lerConteudo(arquivo);
    // The song is built before anything outside the reader changes: lyrics that cannot be
    // rebuilt refuse the file like any other damage.
    Musica musica = musicaDe(conteudo);
    concluirLeitura(conteudo, arquivo);
    return musica;
}

// Lyrics go in line by line, so line i of the song becomes line i of the file.
ConteudoMusica GerenciadorPersistenciaMusica::conteudoDe(const Musica& musica) {
    ConteudoMusica conteudo;
    conteudo.nome = musica.getNome();
    conteudo.autor = musica.getAutor();
    conteudo.interprete = musica.getInterprete();
    conteudo.comentario = musica.getComentario();
    conteudo.copyright = musica.getCopyright();
    conteudo.tonalidade = musica.getTonalidade();
    conteudo.batidasCompasso = musica.getBatidasCompasso();
    conteudo.acordesCompasso = musica.getAcordesCompasso();
    conteudo.volumeMusica = musica.getVolumeMusica();
    const Letra& letra = musica.getLetra();
    for (int i = 0; i < letra.getNumLinhas(); ++i) {
        conteudo.linhasLetra.push_back(letra.getLinha(i)->getTexto());
    }
    conteudo.marcacoes = Letra(letra).getMarcacoes();
    conteudo.instanteFim = musica.getInstanteFim().getValor();
    conteudo.acordes = musica.getSequenciaAcordes();
    conteudo.padroes = musica.getSequenciaPadroes();
    conteudo.andamentos = musica.getSequenciaAndamentos();
    conteudo.midi = musica.getMidi();
    conteudo.solos = musica.getSequenciaSolos();
    return conteudo;
}

Musica GerenciadorPersistenciaMusica::musicaDe(const ConteudoMusica& conteudo) {
    Musica musica;
    musica.setNome(conteudo.nome);
    musica.setAutor(conteudo.autor);
    musica.setInterprete(conteudo.interprete);
    musica.setComentario(conteudo.comentario);
    musica.setCopyright(conteudo.copyright);
    musica.setTonalidade(conteudo.tonalidade);
    musica.setBatidasCompasso(conteudo.batidasCompasso);
    musica.setAcordesCompasso(conteudo.acordesCompasso);
    musica.setVolumeMusica(conteudo.volumeMusica);
    // Each line goes back to its own position: a lyric line that reads like chords ("Plan B")
    // stays a lyric line.
    Letra letra;
    for (size_t i = 0; i < conteudo.linhasLetra.size(); ++i) {
        letra.setLinha(static_cast<int>(i), conteudo.linhasLetra[i]);
    }
    letra.distribuirMarcacoes(conteudo.marcacoes);
    musica.setLetra(letra);
    musica.setInstanteFim(Instante(conteudo.instanteFim));
    musica.setSequenciaAcordes(conteudo.acordes);
    musica.setSequenciaPadroes(conteudo.padroes);
    musica.setSequenciaAndamentos(conteudo.andamentos);
    musica.setSequenciaSolos(conteudo.solos);
    // An empty MIDI part leaves the new song's MIDI as constructed; no empty part is set over it.
    if (conteudo.midi.getNumTrilhas() > 0) {
        musica.setMidi(conteudo.midi);
    }
    // The change flag is cleared after all the setters ran, so a freshly opened song starts
    // unchanged whatever those setters flagged.
    musica.limparAlterada();
    return musica;
}

// Does the same read and completion as abrirMusica, without building a Musica, so the lyrics are
// never rebuilt here.
ConteudoMusica GerenciadorPersistenciaMusica::abrirConteudo(const std::string& arquivo) {
    ConteudoMusica musica = lerConteudo(arquivo);
    concluirLeitura(musica, arquivo);
    return musica;
}

ConteudoMusica GerenciadorPersistenciaMusica::lerConteudo(const std::string& arquivo) {
    std::error_code erro;
    // Anything that is not an existing regular file is reported as not found. That includes a
    // directory and a path whose check fails into erro.
    if (!std::filesystem::is_regular_file(arquivo, erro)) {
        throw FileNotFoundException(texto("exception", "arquivoNaoEncontrado"), arquivo, kClasse, kAbrirMusica);
    }
    const std::string documento = Persistencia::getInstance().carregar(arquivo, true);
    // The manager's per-read state is cleared before scanning, because the Leitor's callbacks fill
    // it.
    reiniciarLeitura();
    return Leitor(*this, arquivo).ler(documento);
}

void GerenciadorPersistenciaMusica::concluirLeitura(const ConteudoMusica& musica, const std::string& arquivo) {
    // Only a file read whole changes anything outside the manager.
    importarPadroesInstrumento();
    SaidaMIDI& saidaMidi = saida();
    // Each track's program goes to the output on that track's channel. When tracks share a
    // channel, the last one's program stays.
    for (int i = 0; i < musica.midi.getNumTrilhas(); ++i) {
        const Trilha* trilha = musica.midi.getTrilha(i);
        // A drum track has no program: its channel keeps its percussion sounds.
        if (trilha->getNumInstrumento() >= 0) {
            saidaMidi.setInstrumento(trilha->getCanal(), trilha->getNumInstrumento());
        }
    }
    GerenciadorInstrumentos& gerenciador = instrumentos();
    // The song's instrument becomes the current one, and a non-negative sound of it goes to the
    // accompaniment channel. Without an instrument section, the current instrument stays as it
    // was.
    if (instrumentoLido_) {
        gerenciador.setInstrumento(*instrumentoLido_);
        if (instrumentoLido_->getSom() >= 0) {
            saidaMidi.setInstrumento(kCanalAcompanhamento, instrumentoLido_->getSom());
        }
    }
    gerenciador.guardarInstrumentoAnterior();
    FachadaGUI::getInstance().atualizarVolume();
    // The rewrite stores the content under the renamed pattern names and with the current
    // instrument, which is the renamed one when the song brought one. A failed save is swallowed.
    if (regravarArquivo_) {
        try {
            salvarConteudo(musica, arquivo);
        } catch (const DException&) {
            // The song opened; only its new names stay unsaved until the user saves it.
        }
    }
}

void GerenciadorPersistenciaMusica::reiniciarLeitura() {
    regravarArquivo_ = false;
    padroesLidos_.clear();
    indicesPadroesNovos_.clear();
    nomesPadroesAntigos_.clear();
    nomesPadroesNovos_.clear();
    // A file that names no instrument must not bring back the previous file's.
    instrumentoLido_.reset();
    instrumentoNovo_ = false;
}

// Lookup order: a name renamed during this read maps to its new name; then the song's own patterns
// are searched by name alone; then the base's patterns of that name are filtered by rhythm. For
// example, "Intro" of "Rock" that was renamed "Intro(1)" is found as "Intro(1)" among
// padroesLidos_.
std::optional<Padrao> GerenciadorPersistenciaMusica::resolverPadrao(const std::string& nomeRitmo, std::string nome) {
    for (size_t i = 0; i < nomesPadroesAntigos_.size(); ++i) {
        if (nomesPadroesAntigos_[i] == nome) {
            nome = nomesPadroesNovos_[i];
            break;
        }
    }
    for (const Padrao& lido : padroesLidos_) {
        if (lido.getNome() == nome) {
            return lido;
        }
    }
    const ColecaoPtr<Padrao> daBase = ritmos().getPadroesComNome(nome);
    for (int i = 0; i < daBase.size(); ++i) {
        if (daBase.getElement(i)->getNomeRitmo() == nomeRitmo) {
            return *daBase.getElement(i);
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// A song's own instrument and rhythms. The copies are read straight from the song file, so the
// managers never point at it and no later write of theirs can reach it.

void GerenciadorPersistenciaMusica::lerInstrumento(const std::string& arquivo, const std::string&) {
    // The instrument is parsed straight from the song file, and only the first base entry with the
    // same name is compared with it as a whole. On a DException, the previous instrument is stored
    // and the error goes on with this method in its trace.
    GerenciadorInstrumentos& gerenciador = instrumentos();
    try {
        const std::unique_ptr<InstrumentoCordas> daMusica =
            XMLInstrumentoParser::getInstance().getInstrumento(arquivo, false, 0);
        int situacao = kAusente;
        const auto nomes = gerenciador.getNomesInstrumentos();
        for (size_t i = 0; i < nomes.size(); ++i) {
            const InstrumentoCordas listado = gerenciador.getInstrumento(static_cast<int>(i));
            if (listado.getName() == daMusica->getName()) {
                situacao = listado == *daMusica ? kIgual : kDiferente;
                break;
            }
        }
        registrarInstrumentoMusica(situacao, *daMusica);
    } catch (DException& e) {
        e.addTrace(kClasse, "lerInstrumento(string, string)");
        gerenciador.guardarInstrumentoAnterior();
        throw;
    }
}

// On a clash, tries name(1), name(2) and so on. The first free name makes the instrument new. A
// taken name whose entry equals this instrument is reused without adding. For example, "Viola"
// differing from the base, with "Viola(1)" taken by another instrument and "Viola(2)" free,
// becomes "Viola(2)" and is marked new.
void GerenciadorPersistenciaMusica::registrarInstrumentoMusica(int situacao, const InstrumentoCordas& instrumento) {
    GerenciadorInstrumentos& gerenciador = instrumentos();
    instrumentoNovo_ = situacao == kAusente;
    std::string novoNome;
    if (situacao == kDiferente && !gerenciador.isInstrumentoIgual(instrumento.getName(), instrumento)) {
        for (int n = 1;; ++n) {
            const std::string candidato = instrumento.getName() + "(" + Util::intToStr(n) + ")";
            if (!gerenciador.existeNomeInstrumento(candidato)) {
                novoNome = candidato;
                instrumentoNovo_ = true;
                break;
            }
            if (gerenciador.isInstrumentoIgual(candidato, instrumento)) {
                novoNome = candidato;
                break;
            }
        }
    }
    // The read instrument is kept even when unchanged, so that concluirLeitura makes it current. A
    // rename also asks for the file to be rewritten.
    instrumentoLido_ = instrumento;
    if (!novoNome.empty()) {
        instrumentoLido_->setNome(novoNome);
        regravarArquivo_ = true;
    }
}

// Classifies each pattern of each rhythm in the song file against the base rhythm of the same
// name. It is absent when the rhythm is unknown or getPadraoPorNome throws, and otherwise equal or
// different. setRitmoPorNome also changes the manager's current rhythm, which getRitmoAtual reads
// right after.
void GerenciadorPersistenciaMusica::lerPadroesMusica(const std::string& arquivo) {
    const std::vector<Ritmo> daMusica = BaseRitmos(arquivo, false).getRitmos();
    GerenciadorRitmos& gerenciador = ritmos();
    for (const Ritmo& ritmo : daMusica) {
        const bool conhecido = gerenciador.setRitmoPorNome(ritmo.getNome());
        for (int j = 0; j < ritmo.getNumeroPadroes(); ++j) {
            const Padrao& padrao = *ritmo.getPadrao(j);
            int situacao = kAusente;
            if (conhecido) {
                try {
                    situacao = *gerenciador.getRitmoAtual()->getPadraoPorNome(padrao.getNome()) != padrao ? kDiferente
                                                                                                          : kIgual;
                } catch (const DException&) {
                    situacao = kAusente;
                }
            }
            registrarPadraoMusica(situacao, padrao);
        }
    }
}

// Every pattern is appended to padroesLidos_, and posicao is its index there, recorded when the
// pattern must be added to the base. A different pattern whose rhythm is found takes the first
// free name(n), which makes it new, or a name(n) already holding an equal pattern, which is
// reused. When the rhythm is not found, the pattern keeps its own name and is not added.
void GerenciadorPersistenciaMusica::registrarPadraoMusica(int situacao, const Padrao& padrao) {
    std::string novoNome;
    const int posicao = static_cast<int>(padroesLidos_.size());
    if (situacao == kAusente) {
        indicesPadroesNovos_.push_back(posicao);
    } else if (situacao == kDiferente && ritmos().setRitmoPorNome(padrao.getNomeRitmo())) {
        Ritmo* daBase = ritmos().getRitmoAtual();
        for (int n = 1;; ++n) {
            const std::string candidato = padrao.getNome() + "(" + Util::intToStr(n) + ")";
            const int indice = daBase->getIndicePadrao(candidato);
            if (indice < 0) {
                novoNome = candidato;
                indicesPadroesNovos_.push_back(posicao);
                break;
            }
            if (*daBase->getPadrao(indice) == padrao) {
                novoNome = candidato;
                break;
            }
        }
    }
    padroesLidos_.push_back(padrao);
    if (!novoNome.empty()) {
        // The old-to-new pair lets resolverPadrao map the file's pattern items to the renamed
        // copy.
        nomesPadroesAntigos_.push_back(padrao.getNome());
        nomesPadroesNovos_.push_back(novoNome);
        padroesLidos_.back().setNome(novoNome);
        regravarArquivo_ = true;
    }
}

bool GerenciadorPersistenciaMusica::decidirAdicionar(int politica, const char* titulo, const char* pergunta) const {
    // The dialog's title and question come from the language section persistenciaMusica, and the
    // user's answer decides.
    if (politica == kPoliticaPerguntar) {
        return FachadaGUI::getInstance().confirmar(texto("persistenciaMusica", titulo),
                                                   texto("persistenciaMusica", pergunta));
    }
    return politica != kPoliticaNuncaAdicionar;
}

void GerenciadorPersistenciaMusica::importarPadroesInstrumento() {
    GerenciadorConfiguracao& configuracao = GerenciadorConfiguracao::getInstance();
    // New patterns are asked about once, as a group. Each then goes into its rhythm in the base,
    // which is saved after every pattern, or into a new rhythm of its own when setRitmoPorNome
    // finds none.
    if (!indicesPadroesNovos_.empty() &&
        decidirAdicionar(configuracao.getPoliticaNovoPadrao(), "tituloNovosPadroes", "msgInserirPadroes")) {
        GerenciadorRitmos& gerenciador = ritmos();
        for (int indice : indicesPadroesNovos_) {
            const Padrao& padrao = padroesLidos_[static_cast<size_t>(indice)];
            // setRitmoPorNome both tests and selects the rhythm, so getRitmoAtual below returns
            // this pattern's rhythm.
            if (gerenciador.setRitmoPorNome(padrao.getNomeRitmo())) {
                gerenciador.getRitmoAtual()->adicionarPadrao(padrao);
                gerenciador.salvarRitmoAtual();
            } else {
                Ritmo novo(padrao.getNomeRitmo());
                novo.adicionarPadrao(padrao);
                gerenciador.adicionarRitmo(novo);
            }
        }
    }
    // The instrument is asked about separately, and only when this read marked it new.
    if (instrumentoNovo_ && instrumentoLido_ &&
        decidirAdicionar(configuracao.getPoliticaNovoInstrumento(), "tituloNovoInstrumento", "msgInserirInstrumento")) {
        instrumentos().addInstrumento(&*instrumentoLido_);
    }
}

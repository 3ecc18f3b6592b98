/*
 * Turns a Standard MIDI File into song tracks in two stages. abrirArquivo reads and checks the
 * whole file and keeps it in arquivo_. The per-track queries and criarTrilha then read that stored
 * copy by index, and getTrilha refuses any index outside its track list. Times are rescaled from
 * the file's resolution to the song's 48 ticks per quarter note. Program names are loaded at
 * construction and looked up by program number.
 */
#include "songfile/GerenciadorMidi.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "platform/smf/LeitorSmf.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"

namespace {

const char* const kClasse = "GerenciadorMidi";

// File ticks to song ticks, halves rounded up: floor(tick * 48 / r + 1/2), exactly, in integers.
int64_t paraTicksMusica(uint32_t tick, int resolucao) {
    int64_t r = resolucao;
    // Adding r before dividing by 2r rounds halves up without floating point. At resolution 96,
    // tick 3 gives (3*96 + 96) / 192 = 2, where the exact value is 1.5. Tick 1 gives (96 + 96) /
    // 192 = 1, from 0.5. The 64-bit product cannot overflow for any 32-bit tick.
    return (int64_t{tick} * GerenciadorMidi::kTicksSeminima * 2 + r) / (2 * r);
}

} // namespace

GerenciadorMidi& GerenciadorMidi::getInstance() {
    static GerenciadorMidi instancia;
    return instancia;
}

GerenciadorMidi::GerenciadorMidi() {
    carregarNomesInstrumentos();
}

void GerenciadorMidi::carregarNomesInstrumentos() {
    // Clearing first lets a later call replace the list rather than append to it.
    nomesInstrumentos_.clear();
    std::ifstream in(PastaPrograma::caminho("genmidi.dat"), std::ios::binary);
    std::string linha;
    // A whole line is one name, however long, so that no later program shifts to another line.
    while (std::getline(in, linha)) {
        if (linha.size() > kTamanhoMaximoNome) {
            linha.resize(kTamanhoMaximoNome);
        }
        nomesInstrumentos_.push_back(linha);
    }
}

void GerenciadorMidi::abrirArquivo(const std::string& caminho) {
    const char* metodo = "abrirArquivo(std::string)";
    // The file is read into a local and moved into arquivo_ only after every check below passes.
    // Any throw therefore leaves the file already held untouched.
    ArquivoSmf lido;
    try {
        lido = LeitorSmf::paraImportacao(LeitorSmf::lerArquivo(caminho));
    } catch (DException& e) {
        e.addTrace(kClasse, metodo);
        throw;
    }
    if (lido.trilhas.empty()) {
        InvalidFileException e("");
        e.addTrace(kClasse, metodo);
        throw e;
    }
    // Every song time must fit the song's signed 32-bit ticks; a file whose times do not (a tiny
    // resolution under huge times) cannot become song tracks.
    for (const TrilhaSmf& t : lido.trilhas) {
        // Only each track's last event is converted and compared, since it is taken as the track's
        // latest time.
        if (!t.eventos.empty() &&
            paraTicksMusica(t.eventos.back().tick, lido.resolucao) > std::numeric_limits<int32_t>::max()) {
            InvalidFileException e("Trilha MIDI longa demais");
            e.addTrace(kClasse, metodo);
            throw e;
        }
    }
    arquivo_ = std::move(lido);
    // Only a successful open sets the flag. fecharArquivo clears it but keeps the tracks, so index
    // queries still answer, while getNomeTrilha then returns "Track None".
    aberto_ = true;
}

void GerenciadorMidi::fecharArquivo() {
    aberto_ = false;
}

const TrilhaSmf& GerenciadorMidi::getTrilha(int trilha, const char* metodo) const {
    if (trilha < 0 || trilha >= getNumeroTrilhas()) {
        throw OutOfBoundsException("Indice inv\xE1lido", trilha, kClasse, metodo);
    }
    return arquivo_.trilhas[static_cast<size_t>(trilha)];
}

int GerenciadorMidi::getNumeroTrilhas() const {
    return static_cast<int>(arquivo_.trilhas.size());
}

std::string GerenciadorMidi::getNomeTrilha(int trilha) const {
    const TrilhaSmf& t = getTrilha(trilha, "getNomeTrilha(int)");
    if (!aberto_ || t.nome.empty()) {
        return "Track None";
    }
    return t.nome.substr(0, kTamanhoMaximoNome);
}

int GerenciadorMidi::getResolucao() const {
    return arquivo_.resolucao;
}

int GerenciadorMidi::getPrograma(int trilha) const {
    for (const EventoSmf& e : getTrilha(trilha, "getPrograma(int)").eventos) {
        // Events are scanned in order and the first decisive one wins. Any event on channel 9
        // before a program change makes this a drum track, and so does a program change sent on
        // channel 9 itself.
        if (getCanal(e.status) == kCanalBateria) {
            return kProgramaBateria;
        }
        // 0xC0 is the MIDI program change type, and its first data byte is the program number.
        if (e.tipo() == 0xC0) {
            return e.dado1;
        }
    }
    return kSemPrograma;
}

bool GerenciadorMidi::temNotas(int trilha) const {
    const std::vector<EventoSmf>& eventos = getTrilha(trilha, "temNotas(int)").eventos;
    return std::any_of(eventos.begin(), eventos.end(), [](const EventoSmf& e) { return e.tipo() == 0x90; });
}

std::string GerenciadorMidi::getNomeInstrumentoTrilha(int trilha) const {
    // A track without note-ons gets no instrument name even when it names a program.
    if (!temNotas(trilha)) {
        return "";
    }
    return getNomeInstrumento(getPrograma(trilha));
}

std::string GerenciadorMidi::getNomeInstrumento(int programa) const {
    if (programa == kProgramaBateria) {
        return GerenciadorIdiomas::getInstance().getTexto("fmAdicionarTrack", "bateria");
    }
    // Programs outside the loaded list give an empty name, and so does kSemPrograma (-1).
    if (programa >= 0 && programa < static_cast<int>(nomesInstrumentos_.size())) {
        return nomesInstrumentos_[static_cast<size_t>(programa)];
    }
    return "";
}

int GerenciadorMidi::getDuracao(int trilha) const {
    const TrilhaSmf& t = getTrilha(trilha, "getDuracao(int)");
    // This time stays in file ticks; it is not converted to song ticks. An empty track lasts 0.
    return t.eventos.empty() ? 0 : static_cast<int>(t.eventos.back().tick);
}

std::unique_ptr<Trilha> GerenciadorMidi::criarTrilha(int trilha, int canal) const {
    const TrilhaSmf& origem = getTrilha(trilha, "criarTrilha(int, int)");
    // Channel 15 is the accompaniment's; 16 is out of the song's range, so the song refuses it.
    if (canal == 15) {
        canal = 16;
    }
    int programa = getPrograma(trilha);
    // A plain Trilha, which draws a new id from the shared counter.
    auto nova = std::make_unique<Trilha>();
    // Drum tracks replace the requested channel with 9 after the 15-to-16 change above, so a drum
    // track never ends up on 16.
    if (programa == kProgramaBateria) {
        nova->setBateria();
        canal = kCanalBateria;
    }
    for (const EventoSmf& e : origem.eventos) {
        // abrirArquivo made sure every time fits.
        auto t = static_cast<int32_t>(paraTicksMusica(e.tick, arquivo_.resolucao));
        // Note starts and ends become their own event types. Other messages keep their type byte.
        // Every event takes the chosen channel, not the file's own channel.
        if (e.iniciaNota()) {
            nova->addEvento(std::make_unique<EventoNoteOnMidi>(t, canal, e.dado1, e.dado2));
        } else if (e.terminaNota()) {
            nova->addEvento(std::make_unique<EventoNoteOffMidi>(t, canal, e.dado1));
        } else if (e.tipo() != 0xB0 && e.tipo() != 0xC0) {
            // Controllers and program changes are the track's own settings, not events.
            nova->addEvento(std::make_unique<EventoGenericoMidi>(t, e.tipo(), canal, e.dado1, e.dado2));
        }
    }
    // Settings are applied after the events. The volume is always 100, because the file's
    // controller messages were dropped above. programa may be kSemPrograma or kProgramaBateria;
    // concluirLeitura skips negative programs when sending them to the output.
    nova->setNomeTrilha(getNomeTrilha(trilha));
    nova->setNumInstrumento(programa);
    nova->setCanal(canal);
    nova->setVolume(100);
    return nova;
}

/*
 * Reads a parsed Guitar Pro 4 song into interchange objects: lyrics, key, a track's instrument and
 * one tempo. Through converterCompassos it also produces every track's MIDI events, the selected
 * track's solo events and the chords of a chosen track. Measures are first unrolled through
 * repeats and alternative endings into a play order with start ticks. Each track's beats are
 * walked measure by measure into a voice that remembers the note sounding on each string, so ties
 * can extend it. Notes then become sorted on and off events, and malformed measures, channels or
 * lengths raise InvalidFileException through falhar.
 */
#include "converter/ConverterGP4.h"

#include <algorithm>
#include <tuple>

#include "converter/AnaliseDedilhado.h"
#include "converter/EventoAcordeImpl.h"
#include "converter/EventoAndamentoImpl.h"
#include "converter/EventoMIDIImpl.h"
#include "converter/EventoSoloOffImpl.h"
#include "converter/EventoSoloOnImpl.h"
#include "converter/InstrumentoImpl.h"
#include "converter/TrilhaImpl.h"
#include "converter/Utilgp4.h"
#include "foundation/DException.h"

namespace {
const char* const kClasse = "ConverterGP4";

constexpr int kStatusNoteOff = 0x80;
constexpr int kStatusNoteOn = 0x90;
constexpr int kStatusControle = 0xB0;
constexpr int kStatusPrograma = 0xC0;
constexpr int kStatusPitchBend = 0xE0;
constexpr int kControleVolume = 7;
constexpr int kControleBalanco = 10;
constexpr int kControleChorus = 93;
constexpr int kControleReverb = 91;
constexpr int kControleTremolo = 92;
constexpr int kControlePhaser = 95;
// Channel records hold 0 to 16; controllers take eight times that.
constexpr int kEscalaControle = 8;
// A dead note is a short click.
constexpr int kTicksNotaMorta = 5;
// Accents and ghost notes replace the note's dynamic with these levels, which then pass through
// dinamicaParaVelocidade like any other.
constexpr int kVelocidadeAcento = 8;
constexpr int kVelocidadeFantasma = 4;
constexpr int kCordasDiagrama = 6;
constexpr int kDistancia = 4;
constexpr int kNotaMidiMaxima = 127;
constexpr int kOitava = 12;
constexpr int kCanais = 16;
constexpr int kDenominadorMaximo = 64; // a sixty-fourth is 3 ticks

[[noreturn]] void falhar(const std::string& motivo, const char* metodo) {
    InvalidFileException erro("Arquivo Guitar Pro inv\xE1lido: " + motivo);
    // The trace names the class and method, so the message tells where the file was rejected.
    erro.addTrace(kClasse, metodo);
    throw erro;
}

const TrackGP4& trackEm(const MusicaGP4& musica, int indice, const char* metodo) {
    const auto& tracks = musica.getTracks();
    if (indice < 0 || static_cast<std::size_t>(indice) >= tracks.size()) {
        throw OutOfBoundsException("Indice inv\xE1lido", indice, kClasse, metodo);
    }
    return tracks[static_cast<std::size_t>(indice)];
}

// Calls visitar(beat, first tick, tick after it) for every beat of a track's measure, the
// positions kept exact and each rounded to a tick.
template <typename Visitar>
void percorrerBatidas(const TrackGP4& track, const ConverterGP4::CompassoDesdobrado& compasso,
                      Visitar&& visitar) {
    const auto& compassos = track.getCompassos();
    // A track with fewer measures than the song contributes nothing for the missing ones.
    if (static_cast<std::size_t>(compasso.indice) >= compassos.size()) {
        return;
    }
    // Positions add up in subticks and are rounded only when handed out, so beats such as triplets
    // do not pile up rounding error over a measure.
    int64_t posicao = compasso.inicio * Utilgp4::kSubticksPorTick;
    for (const BatidaGP4& batida : compassos[static_cast<std::size_t>(compasso.indice)].getBatidas()) {
        const int64_t fim = posicao + Utilgp4::duracaoBatida(batida);
        visitar(batida, Utilgp4::paraTick(posicao), Utilgp4::paraTick(fim));
        posicao = fim;
    }
}

int velocidadeNota(const NotaGP4& nota) {
    if (nota.isAcentuada()) {
        return Utilgp4::dinamicaParaVelocidade(kVelocidadeAcento);
    }
    if (nota.isFantasma()) {
        return Utilgp4::dinamicaParaVelocidade(kVelocidadeFantasma);
    }
    return Utilgp4::dinamicaParaVelocidade(nota.getDinamica());
}

// Sorts (tick, order, ...) tuples by tick, then by order, keeping the order of equals.
template <typename Tupla> void ordenarPorTempo(std::vector<Tupla>& eventos) {
    std::stable_sort(eventos.begin(), eventos.end(), [](const Tupla& a, const Tupla& b) {
        // Only the first two fields are compared; stable sorting keeps insertion order among
        // equals.
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
}

// A time signature's measure length in ticks: numerator notes of 192 / denominator ticks.
int duracaoCompasso(int numerador, int denominador, int numero) {
    // Power-of-two test: 8 & 7 is 0, but 6 & 5 is 4, so a denominator of 6 is refused.
    const bool potenciaDeDois = denominador > 0 && (denominador & (denominador - 1)) == 0;
    if (numerador <= 0 || !potenciaDeDois || denominador > kDenominadorMaximo) {
        falhar("compasso " + std::to_string(numero) + " em " + std::to_string(numerador) + "/" +
                   std::to_string(denominador),
               "desdobrarCompassos");
    }
    // For example, 6/8 gives 6 × (4 × kTicksSeminima / 8) ticks.
    return numerador * (4 * Utilgp4::kTicksSeminima / denominador);
}
} // namespace

std::string ConverterGP4::converterLetra(const MusicaGP4& musica) {
    // Each line is the lyrics from one measure on; they read one below the other.
    std::string letra;
    for (const std::string& linha : musica.getLetra().getLinhas()) {
        // Empty lines are skipped without leaving a blank line.
        if (linha.empty()) {
            continue;
        }
        if (!letra.empty()) {
            letra += '\n';
        }
        letra += linha;
    }
    return letra;
}

std::string ConverterGP4::converterTonalidade(const MusicaGP4& musica) {
    return Utilgp4::nomeTonalidade(musica.getTonalidade());
}

std::unique_ptr<IInstrumento> ConverterGP4::converterInstrumento(const MusicaGP4& musica, int trilha) {
    const TrackGP4& track = trackEm(musica, trilha, "converterInstrumento");
    const InstrumentoGP4& instrumento = track.getInstrumento();
    // getRegistroCanal raises for a port or channel outside the records, so the index is in range.
    const CanalGP4& canal = musica.getCanais()[static_cast<std::size_t>(getRegistroCanal(track, musica))];
    // The file lists the tuning highest string first; the instrument wants the lowest first.
    std::vector<int> afinacao;
    const std::vector<int>& gp = instrumento.getAfinacao();
    // Only as many tuning entries as both the string count and the list allow are read, and the
    // capo raises each one.
    for (int i = std::min(instrumento.getNumeroCordas(), static_cast<int>(gp.size())) - 1; i >= 0; --i) {
        afinacao.push_back(gp[static_cast<std::size_t>(i)] + instrumento.getCapo());
    }
    return std::make_unique<InstrumentoImpl>(instrumento.getNome(), "", instrumento.getNumeroCordas(),
                                             instrumento.getNumeroTrastes(), kDistancia,
                                             Utilgp4::limitarMidi(canal.getInstrumento()),
                                             Utilgp4::limitarMidi(canal.getVolume()), std::move(afinacao));
}

IConverterGP4::Andamentos ConverterGP4::converterAndamentos(const MusicaGP4& musica) {
    Andamentos andamentos;
    // A single tempo at tick 0; the song's tempo changes are not read here.
    andamentos.push_back(std::make_unique<EventoAndamentoImpl>(0, musica.getAndamento()));
    return andamentos;
}

IConverterGP4::Marcacoes ConverterGP4::converterMarcacoes(const MusicaGP4&) {
    return {};
}

int ConverterGP4::getBatidasCompasso(const MusicaGP4& musica) {
    const auto& compassos = musica.getCompassos();
    // No measures, or a numerator of 0, count as 4.
    const int n = compassos.empty() || compassos[0].getNumerador() == 0 ? 4 : compassos[0].getNumerador();
    // Numerators 2, 4 and 8 give 4; 3, 6 and 9, but also 5 and 7, give 3.
    return n % 2 == 0 && n % 3 != 0 ? 4 : 3;
}

std::vector<ConverterGP4::CompassoDesdobrado> ConverterGP4::desdobrarCompassos(const MusicaGP4& musica) {
    const std::vector<CompassoGP4>& compassos = musica.getCompassos();
    const int total = static_cast<int>(compassos.size());
    std::vector<int> duracoes;
    int numerador = 4, denominador = 4;
    for (const CompassoGP4& c : compassos) {
        // A 0 keeps the previous measure's value, starting from 4/4.
        numerador = c.getNumerador() != 0 ? c.getNumerador() : numerador;
        denominador = c.getDenominador() != 0 ? c.getDenominador() : denominador;
        duracoes.push_back(duracaoCompasso(numerador, denominador, c.getNumero()));
    }
    // A measure written with more beats than its time signature holds plays them all: it
    // lasts as long as its fullest track, so that no note falls into the next measure.
    for (const TrackGP4& track : musica.getTracks()) {
        const auto& medidas = track.getCompassos();
        for (std::size_t m = 0; m < medidas.size() && m < duracoes.size(); ++m) {
            int64_t soma = 0;
            for (const BatidaGP4& batida : medidas[m].getBatidas()) {
                soma += Utilgp4::duracaoBatida(batida);
            }
            // For example, a 4/4 measure whose fullest track holds five quarter notes lasts five
            // quarters.
            duracoes[m] = std::max(duracoes[m], Utilgp4::paraTick(soma));
        }
    }

    std::vector<CompassoDesdobrado> ordem;
    std::vector<int> visitas(compassos.size(), 0);
    int inicioRepeticao = 0;
    int fechamento = -1; // the measure closing the repeat being played, -1 none
    int passagens = 0;
    int posicao = 0;
    for (int e = 0; e < total;) {
        const CompassoGP4& c = compassos[static_cast<std::size_t>(e)];
        // An ending numbered k is skipped once its measure has been played k times: ending 1 plays
        // on the first pass and is passed over on the second. Skipping jumps past the closing
        // measure of a pending repeat, or else to the next measure.
        if (c.getFinalAlternativo() != 0 && c.getFinalAlternativo() == visitas[static_cast<std::size_t>(e)]) {
            // This ending was played on an earlier pass.
            passagens = 0;
            if (fechamento >= 0) {
                e = fechamento + 1;
                fechamento = -1;
            } else {
                ++e;
            }
            continue;
        }
        ++visitas[static_cast<std::size_t>(e)];
        // A repeat start is remembered; without one, repeats go back to the first measure.
        if (c.isInicioRepeticao()) {
            inicioRepeticao = e;
        }
        // Only one repeat closes at a time: the first measure with a count while none is pending.
        if (fechamento < 0 && c.getNumeroRepeticoes() > 0) {
            fechamento = e;
        }
        // The play order is capped, so repeats that keep sending play back cannot grow it without
        // end.
        if (static_cast<int>(ordem.size()) == kMaximoCompassosDesdobrados) {
            falhar("as repeti\xE7\xF5"
                   "es passam de " +
                       std::to_string(kMaximoCompassosDesdobrados) + " compassos",
                   "desdobrarCompassos");
        }
        const int duracao = duracoes[static_cast<std::size_t>(e)];
        // Written as a subtraction so that posicao + duracao is never formed past kMaximoTicks.
        if (duracao > kMaximoTicks - posicao) {
            falhar("a música passa de " + std::to_string(kMaximoTicks) + " ticks", "desdobrarCompassos");
        }
        ordem.push_back({e, posicao, duracao});
        posicao += duracao;
        if (e == fechamento) {
            // A count of N sends play back N times, so the section sounds N + 1 times: a count of
            // 1 plays it twice.
            if (passagens < c.getNumeroRepeticoes()) {
                ++passagens;
                e = inicioRepeticao;
                continue;
            }
            passagens = 0;
            fechamento = -1;
        }
        ++e;
    }
    return ordem;
}

int ConverterGP4::getRegistroCanal(const TrackGP4& track, const MusicaGP4& musica) {
    // Port 2, channel 3 gives record (2 - 1) × 16 + 3 - 1 = 18.
    const int registro = (track.getPorta() - 1) * kCanais + track.getCanal() - 1;
    if (track.getPorta() < 1 || track.getCanal() < 1 || track.getCanal() > kCanais || registro < 0 ||
        static_cast<std::size_t>(registro) >= musica.getCanais().size()) {
        falhar("trilha \"" + track.getNome() + "\" na porta " + std::to_string(track.getPorta()) +
                   ", canal " + std::to_string(track.getCanal()),
               "getRegistroCanal");
    }
    return registro;
}

std::vector<int> ConverterGP4::getCanaisTrilhas(const MusicaGP4& musica, int trilhaSelecionada) {
    const auto& tracks = musica.getTracks();
    std::vector<int> canais;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        if (static_cast<int>(t) != trilhaSelecionada) {
            // Called only to reject a bad port or channel; the record itself is not needed here.
            getRegistroCanal(tracks[t], musica);
            // One entry per unselected track, in track order; converterCompassos reads them in
            // that same order.
            canais.push_back(tracks[t].getCanal() - 1);
        }
    }
    for (int& canal : canais) {
        if (canal != kCanalAcompanhamento) {
            continue;
        }
        for (int livre = 0; livre < kCanalAcompanhamento; ++livre) {
            // Checked against the list as it stands, so two tracks moved off the accompaniment
            // channel get different channels, and the search passes over the drum channel.
            if (livre != kCanalBateria && std::find(canais.begin(), canais.end(), livre) == canais.end()) {
                canal = livre;
                break;
            }
        }
        if (canal == kCanalAcompanhamento) {
            canal = kCanalAcompanhamento - 1; // every channel taken: share one rather than the solo's
        }
    }
    return canais;
}

void ConverterGP4::converterTrack(Voz& voz, const TrackGP4& track, const CompassoDesdobrado& compasso,
                                  bool solo) {
    const InstrumentoGP4& instrumento = track.getInstrumento();
    const std::vector<int>& afinacao = instrumento.getAfinacao();
    const int cordas = std::min(instrumento.getNumeroCordas(), static_cast<int>(afinacao.size()));
    percorrerBatidas(track, compasso, [&](const BatidaGP4& batida, int inicio, int fim) {
        if (batida.isPausa()) {
            // A rest silences every string, so a tie after it finds nothing to extend.
            voz.soando.fill(-1);
            return;
        }
        if (batida.isVazia()) {
            // An empty beat leaves the sounding notes alone, so a tie after it still reaches them.
            return;
        }
        for (const NotaGP4& nota : batida.getNotas()) {
            // String 5 is the first (highest) string, the first entry of the tuning.
            const int c = nota.getCorda();
            const int indiceAfinacao = 5 - c;
            // c runs from -1 to 5, giving tuning index 6 down to 0; a string the instrument lacks
            // is skipped.
            if (c < -1 || c > 5 || indiceAfinacao >= cordas) {
                continue;
            }
            int& soando = voz.soando[static_cast<std::size_t>(c + 1)];
            if (nota.isLigada()) {
                // A tie extends the note still sounding on the string; with none, the tie is
                // dropped.
                if (soando >= 0) {
                    NotaConvertida& ligada = voz.notas[static_cast<std::size_t>(soando)];
                    ligada.fim = std::max(ligada.fim, fim);
                }
                continue;
            }
            const int altura =
                nota.getTraste() + afinacao[static_cast<std::size_t>(indiceAfinacao)] + instrumento.getCapo();
            if (nota.getTraste() < 0 || altura < 0 || altura > kNotaMidiMaxima) {
                // Clearing the string keeps a later tie from reaching an older note.
                soando = -1;
                continue;
            }
            int casa = nota.getTraste();
            // A fret past the instrument's neck sounds an octave lower, the nearest it can play.
            while (casa > instrumento.getNumeroTrastes() && casa >= kOitava) {
                casa -= kOitava;
            }
            // A dead note lasts 5 ticks unless its effect lets it ring.
            const bool morta = nota.isMorta() && !nota.getEfeito().isDeixarSoar();
            // Solo strings count from the lowest: on 7 strings c = -1 becomes 0 and c = 5 becomes
            // 6; on 6 strings the number is unchanged.
            const int corda = solo ? cordas - 1 - indiceAfinacao : c;
            // soando keeps the note's index so that a later tie on this string finds it.
            soando = static_cast<int>(voz.notas.size());
            voz.notas.push_back({inicio, morta ? inicio + kTicksNotaMorta : fim, altura, velocidadeNota(nota),
                                 casa, corda, nota.getDedoEsquerdo()});
        }
    });
}

void ConverterGP4::converterAcordes(Acordes& acordes, const TrackGP4& track,
                                    const CompassoDesdobrado& compasso) {
    const int cordas = track.getInstrumento().getNumeroCordas();
    percorrerBatidas(track, compasso, [&](const BatidaGP4& batida, int inicio, int) {
        if (batida.isPausa() || batida.isVazia() || !batida.getAcorde().isValido()) {
            return;
        }
        // The diagram keeps the lowest of six strings first; the chord wants the first string
        // first, one entry per string of the instrument.
        const std::vector<int>& trastes = batida.getAcorde().getTrastes();
        std::vector<int> casas;
        for (int i = 0; i < cordas; ++i) {
            // Six strings read entries 5 down to 0; a seventh string would need entry -1 and gets
            // fret -1.
            const int indice = kCordasDiagrama - 1 - i;
            casas.push_back(indice >= 0 && indice < static_cast<int>(trastes.size())
                                ? trastes[static_cast<std::size_t>(indice)]
                                : -1);
        }
        acordes.push_back(std::make_unique<EventoAcordeImpl>(inicio, batida.getAcorde().getNome(),
                                                             std::move(casas), std::vector<int>(cordas, 0),
                                                             std::vector<int>(cordas, -1)));
    });
}

int ConverterGP4::converterCompassos(Trilhas& trilhas, EventosSolo& eventosSolo, Acordes& acordes,
                                     const Padroes&, const MusicaGP4& musica, int trilhaAcordes,
                                     int trilhaSelecionada) {
    const auto& tracks = musica.getTracks();
    const std::vector<int> canais = getCanaisTrilhas(musica, trilhaSelecionada);
    const std::vector<CompassoDesdobrado> ordem = desdobrarCompassos(musica);
    const bool temSolo =
        trilhaSelecionada >= 0 && static_cast<std::size_t>(trilhaSelecionada) < tracks.size();
    const bool temAcordes = trilhaAcordes >= 0 && static_cast<std::size_t>(trilhaAcordes) < tracks.size() &&
                            tracks[static_cast<std::size_t>(trilhaAcordes)].temAcordes();

    // One voice per track lasts over every measure, so ties and sounding notes carry across bar
    // lines.
    std::vector<Voz> vozes(tracks.size());
    for (const CompassoDesdobrado& compasso : ordem) {
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            converterTrack(vozes[t], tracks[t], compasso, static_cast<int>(t) == trilhaSelecionada);
        }
        if (temAcordes) {
            converterAcordes(acordes, tracks[static_cast<std::size_t>(trilhaAcordes)], compasso);
        }
    }

    // Events in time order; at one tick a note ends before the next one starts.
    enum Ordem { AJUSTE, FIM, INICIO };
    // k walks the channel list, which was built in the same track order with the selected track
    // left out.
    std::size_t k = 0;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        if (static_cast<int>(t) == trilhaSelecionada) {
            continue;
        }
        const CanalGP4& registro =
            musica.getCanais()[static_cast<std::size_t>(getRegistroCanal(tracks[t], musica))];
        auto controle = [](int valor) { return Utilgp4::limitarMidi(valor * kEscalaControle); };
        // Each track opens at tick 0 with its program, controllers scaled from the channel record,
        // and a centred pitch bend.
        std::vector<std::tuple<int, int, int, int, int>> eventos = {
            {0, AJUSTE, kStatusPrograma, Utilgp4::limitarMidi(registro.getInstrumento()), 0},
            {0, AJUSTE, kStatusControle, kControleVolume, controle(registro.getVolume())},
            {0, AJUSTE, kStatusControle, kControleBalanco, controle(registro.getBalanco())},
            {0, AJUSTE, kStatusControle, kControleChorus, controle(registro.getChorus())},
            {0, AJUSTE, kStatusControle, kControleReverb, controle(registro.getReverb())},
            {0, AJUSTE, kStatusControle, kControleTremolo, controle(registro.getTremolo())},
            {0, AJUSTE, kStatusControle, kControlePhaser, controle(registro.getPhaser())},
            {0, AJUSTE, kStatusPitchBend, 0, 64}, // the centre, 8192, as two seven-bit halves
        };
        for (const NotaConvertida& n : vozes[t].notas) {
            eventos.emplace_back(n.inicio, INICIO, kStatusNoteOn, n.altura, n.velocidade);
            eventos.emplace_back(n.fim, FIM, kStatusNoteOff, n.altura, 0);
        }
        // At one tick, settings sort first, then note ends, then starts, so a repeated pitch ends
        // before it sounds again.
        ordenarPorTempo(eventos);
        ITrilhaMIDI::Eventos midi;
        midi.reserve(eventos.size());
        for (const auto& [tick, ordemEvento, status, data1, data2] : eventos) {
            midi.push_back(std::make_unique<EventoMIDIImpl>(tick, status, data1, data2));
        }
        trilhas.push_back(std::make_unique<TrilhaImpl>(
            tracks[t].getNome(), canais[k++], Utilgp4::limitarMidi(registro.getInstrumento()),
            Utilgp4::limitarMidi(registro.getVolume()), std::move(midi)));
    }

    if (temSolo) {
        // Pointers into the selected voice stay valid because vozes is not changed after the walk.
        std::vector<std::tuple<int, int, const NotaConvertida*>> eventos;
        for (const NotaConvertida& n : vozes[static_cast<std::size_t>(trilhaSelecionada)].notas) {
            eventos.emplace_back(n.inicio, INICIO, &n);
            eventos.emplace_back(n.fim, FIM, &n);
        }
        ordenarPorTempo(eventos);
        for (const auto& [tick, ordemEvento, n] : eventos) {
            if (ordemEvento == INICIO) {
                eventosSolo.push_back(
                    std::make_unique<EventoSoloOnImpl>(tick, n->casa, n->corda, n->dedo, n->velocidade));
            } else {
                eventosSolo.push_back(std::make_unique<EventoSoloOffImpl>(tick, n->casa, n->corda));
            }
        }
    }
    // The song's length: the end of the last unrolled measure, or 0 with no measures.
    return ordem.empty() ? 0 : ordem.back().inicio + ordem.back().duracao;
}

std::vector<NotaGP4> ConverterGP4::coletarNotas(const MusicaGP4& musica, int trilha) {
    return AnaliseDedilhado::coletarNotas(musica, trilha);
}

void ConverterGP4::aplicarDedilhadoMaoDireita(std::vector<NotaGP4>& notas) {
    AnaliseDedilhado::aplicarDedilhadoMaoDireita(notas);
}

// The analysis writes its text to the default file; the returned text is discarded.
void ConverterGP4::detectarPadroes(const std::vector<NotaGP4>& notas, int n) { AnaliseDedilhado::detectarPadroes(notas, n); }

std::unique_ptr<SequenciaED> ConverterGP4::criarSequenciaElementos(const std::vector<NotaGP4>& notas) {
    return AnaliseDedilhado::criarSequenciaElementos(notas);
}

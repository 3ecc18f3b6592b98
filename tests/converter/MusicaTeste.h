#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "converter/IEventoSoloOn.h"
#include "converter/MusicaImpl.h"
#include "gpreader/MusicaGP4.h"

// Builds small Guitar Pro songs in memory for the conversion tests.
namespace MusicaTeste {

// A note on string c (0 the lowest of six, 5 the highest) at a fret.
inline NotaGP4 nota(int corda, int traste) {
    NotaGP4 n;
    n.setCorda(corda);
    n.setTraste(traste);
    return n;
}

inline NotaGP4 ligada(int corda) {
    NotaGP4 n = nota(corda, 0);
    n.setLigada(true);
    return n;
}

inline BatidaGP4 batida(int duracao, std::vector<NotaGP4> notas = {}, bool pontuada = false, int tupla = 1) {
    BatidaGP4 b;
    b.setDuracao(static_cast<int8_t>(duracao));
    b.getNotas() = std::move(notas);
    b.setPontuada(pontuada);
    b.setTupla(tupla);
    return b;
}

inline BatidaGP4 pausa(int duracao) {
    BatidaGP4 b = batida(duracao);
    b.setPausa(true);
    return b;
}

inline CompassoGP4 cabecalho(int numerador = 0, int denominador = 0) {
    CompassoGP4 c;
    c.setNumerador(numerador);
    c.setDenominador(denominador);
    return c;
}

struct Track {
    std::string nome = "Guitar";
    std::vector<int> afinacao = {64, 59, 55, 50, 45, 40}; // highest string first
    int trastes = 24;
    int capo = 0;
    int porta = 1;
    int canal = 1;
    std::vector<std::vector<BatidaGP4>> compassos;

    TrackGP4 montar() const {
        TrackGP4 t;
        InstrumentoGP4 i;
        i.setNome(nome);
        i.setNumeroCordas(static_cast<int>(afinacao.size()));
        i.setAfinacao(afinacao);
        i.setNumeroTrastes(trastes);
        i.setCapo(capo);
        t.setInstrumento(i);
        t.setPorta(porta);
        t.setCanal(canal);
        for (const auto& batidas : compassos) {
            for (const BatidaGP4& b : batidas) {
                if (b.getAcorde().isValido()) {
                    t.setTemAcordes(true);
                }
            }
            t.getCompassos().emplace_back(batidas);
        }
        return t;
    }
};

// A song of the given measure headers and tracks, with 64 channel records: record r has program
// r and volume 13.
inline MusicaGP4 musica(std::vector<CompassoGP4> cabecalhos, const std::vector<Track>& tracks) {
    MusicaGP4 m;
    std::vector<CanalGP4> canais(64);
    for (int r = 0; r < 64; ++r) {
        canais[static_cast<std::size_t>(r)].setInstrumento(r);
        canais[static_cast<std::size_t>(r)].setVolume(13);
    }
    m.setCanais(canais);
    for (std::size_t i = 0; i < cabecalhos.size(); ++i) {
        cabecalhos[i].setNumero(static_cast<int>(i) + 1);
    }
    m.setCompassos(std::move(cabecalhos));
    std::vector<TrackGP4> lista;
    for (const Track& t : tracks) {
        lista.push_back(t.montar());
    }
    m.setTracks(std::move(lista));
    return m;
}

// A sounded note as the conversion gives it: start, end and pitch (MIDI) or fret and string (solo).
struct Som {
    int inicio;
    int fim;
    int valor;
    int corda;
    int intensidade;
    bool operator==(const Som&) const = default;
    friend void PrintTo(const Som& s, std::ostream* os) {
        *os << "{" << s.inicio << "-" << s.fim << " " << s.valor << " string " << s.corda << " v"
            << s.intensidade << "}";
    }
};

// The notes of a MIDI track, each note-on paired with the next note-off of its pitch.
inline std::vector<Som> notasMidi(const ITrilhaMIDI& trilha) {
    std::vector<Som> sons;
    const auto& eventos = trilha.getEventos();
    for (std::size_t i = 0; i < eventos.size(); ++i) {
        if (eventos[i]->getStatus() != 0x90) {
            continue;
        }
        int fim = -1;
        for (std::size_t j = i + 1; j < eventos.size() && fim < 0; ++j) {
            if (eventos[j]->getStatus() == 0x80 && eventos[j]->getData1() == eventos[i]->getData1()) {
                fim = eventos[j]->getInstante();
            }
        }
        sons.push_back({eventos[i]->getInstante(), fim, eventos[i]->getData1(), -1, eventos[i]->getData2()});
    }
    return sons;
}

// The notes of the solo, each start paired with the next end on its string.
inline std::vector<Som> notasSolo(const IMusic& musica) {
    std::vector<Som> sons;
    for (int i = 0; i < musica.getQuantidadeEventosSolo(); ++i) {
        const auto* on = dynamic_cast<const IEventoSoloOn*>(musica.getEventoSolo(i));
        if (!on) {
            continue;
        }
        int fim = -1;
        for (int j = i + 1; j < musica.getQuantidadeEventosSolo() && fim < 0; ++j) {
            const IEventoSolo* e = musica.getEventoSolo(j);
            if (!dynamic_cast<const IEventoSoloOn*>(e) && e->getCorda() == on->getCorda()) {
                fim = e->getInstante();
            }
        }
        sons.push_back({on->getInstante(), fim, on->getCasa(), on->getCorda(), on->getIntensidade()});
    }
    return sons;
}

} // namespace MusicaTeste

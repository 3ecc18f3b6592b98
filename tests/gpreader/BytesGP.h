#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Writes the fields of a Guitar Pro file in the file's own forms, so that tests can state a
// record byte by byte or build a small whole file.
class BytesGP {
public:
    BytesGP& u8(int valor) {
        b_.push_back(static_cast<uint8_t>(valor));
        return *this;
    }
    BytesGP& bytes(std::initializer_list<int> valores) {
        for (int v : valores) {
            u8(v);
        }
        return *this;
    }
    BytesGP& zeros(int quantidade) {
        b_.insert(b_.end(), quantidade, 0);
        return *this;
    }
    BytesGP& i32(int32_t valor) {
        const auto v = static_cast<uint32_t>(valor);
        return bytes({int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF), int(v >> 24 & 0xFF)});
    }
    BytesGP& caracteres(const std::string& texto) {
        b_.insert(b_.end(), texto.begin(), texto.end());
        return *this;
    }
    // An int N = length + 1, the length byte, the characters.
    BytesGP& textoIntByte(const std::string& texto) {
        return i32(int(texto.size()) + 1).u8(int(texto.size())).caracteres(texto);
    }
    BytesGP& textoInt(const std::string& texto) { return i32(int(texto.size())).caracteres(texto); }
    // The length byte, then a field of tamanho bytes padded with zeros.
    BytesGP& textoFixo(const std::string& texto, int tamanho) {
        u8(int(texto.size())).caracteres(texto);
        return zeros(tamanho - int(texto.size()));
    }
    BytesGP& mais(const BytesGP& outro) {
        b_.insert(b_.end(), outro.b_.begin(), outro.b_.end());
        return *this;
    }

    const std::vector<uint8_t>& get() const { return b_; }
    std::size_t size() const { return b_.size(); }

private:
    std::vector<uint8_t> b_;
};

// A track header: instrument part (flags, name, string count, seven tuning slots), port,
// channel, effect channel, frets, capo, colour.
struct TrackTeste {
    std::string nome = "Guitar";
    int cordas = 6;
    std::vector<int> afinacao = {64, 59, 55, 50, 45, 40, 0};
    int porta = 1;
    int canal = 1;
    int flags = 0;

    BytesGP bytes() const {
        BytesGP b;
        b.u8(flags).textoFixo(nome, 40).i32(cordas);
        for (int i = 0; i < 7; ++i) {
            b.i32(i < int(afinacao.size()) ? afinacao[i] : 0);
        }
        return b.i32(porta).i32(canal).i32(canal + 1).i32(24).i32(0).bytes({255, 0, 0, 0});
    }
};

// A whole Guitar Pro 4 file with the given measure headers, track headers and measure contents;
// a Guitar Pro 3 file when gp3 is set.
struct ArquivoTeste {
    bool gp3 = false;
    std::string versao = "FICHIER GUITAR PRO v4.06";
    std::string titulo = "Song";
    int tonalidade = 0;
    std::vector<BytesGP> compassos;
    std::vector<TrackTeste> tracks;
    BytesGP conteudo;
    BytesGP fim;

    BytesGP cabecalho() const {
        BytesGP b;
        b.textoFixo(versao, 30).textoIntByte(titulo);
        for (const char* t : {"Sub", "Artist", "Album", "Author", "(c)", "Tabber", "Play it"}) {
            b.textoIntByte(t);
        }
        b.i32(2).textoIntByte("line 1").textoIntByte("line 2"); // notice
        b.u8(0);                                                // triplet feel
        if (gp3) {
            b.i32(96).i32(tonalidade); // tempo, key; no lyrics or octave
        } else {
            b.i32(1); // lyrics track
            for (int i = 0; i < 5; ++i) {
                b.i32(i + 1).textoInt(i == 0 ? "la la" : "");
            }
            b.i32(96).u8(tonalidade).i32(-1); // tempo, key, octave
        }
        for (int c = 0; c < 64; ++c) {
            b.i32(c).bytes({13, 8, 0, 0, 0, 0, 0, 0});
        }
        return b;
    }

    std::vector<uint8_t> montar() const {
        BytesGP b = cabecalho();
        b.i32(int(compassos.size())).i32(int(tracks.size()));
        for (const auto& c : compassos) {
            b.mais(c);
        }
        for (const auto& t : tracks) {
            b.mais(t.bytes());
        }
        return b.mais(conteudo).mais(fim).get();
    }
};

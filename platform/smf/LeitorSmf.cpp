#include "platform/smf/LeitorSmf.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "foundation/DException.h"

namespace {

const char* const kClasse = "LeitorSmf";

[[noreturn]] void invalido(const char* mensagem) {
    InvalidFileException e(mensagem);
    e.addTrace(kClasse, "ler(std::span<const uint8_t>)");
    throw e;
}

// The primitive reads: every one checks that its bytes lie inside the range it walks.
class Cursor {
public:
    Cursor(const uint8_t* inicio, size_t tamanho) : p_(inicio), fim_(inicio + tamanho) {}

    size_t restante() const { return static_cast<size_t>(fim_ - p_); }
    bool vazio() const { return p_ == fim_; }

    uint8_t byte() {
        precisar(1);
        return *p_++;
    }
    uint8_t espiar() {
        precisar(1);
        return *p_;
    }
    uint16_t u16() {
        precisar(2);
        uint16_t v = static_cast<uint16_t>((p_[0] << 8) | p_[1]);
        p_ += 2;
        return v;
    }
    uint32_t u32() {
        precisar(4);
        uint32_t v = (uint32_t(p_[0]) << 24) | (uint32_t(p_[1]) << 16) | (uint32_t(p_[2]) << 8) | p_[3];
        p_ += 4;
        return v;
    }
    // A variable-length number: seven bits a byte, high bit set on every byte but the last; at
    // most four bytes, so at most 0x0FFFFFFF.
    uint32_t vlq() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = byte();
            v = (v << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) {
                return v;
            }
        }
        invalido("N\xFAmero de tamanho vari\xE1vel longo demais no arquivo MIDI");
    }
    bool marca(const char (&quatro)[5]) {
        precisar(4);
        bool igual = std::equal(quatro, quatro + 4, p_);
        p_ += 4;
        return igual;
    }
    // Takes the next n bytes as a range of their own.
    Cursor bloco(size_t n) {
        precisar(n);
        Cursor c(p_, n);
        p_ += n;
        return c;
    }
    const uint8_t* posicao() const { return p_; }
    void pular(size_t n) {
        precisar(n);
        p_ += n;
    }

private:
    void precisar(size_t n) const {
        if (restante() < n) {
            invalido("O arquivo MIDI termina antes do fim de um bloco ou evento");
        }
    }

    const uint8_t* p_;
    const uint8_t* fim_;
};

struct Cabecalho {
    int formato = 0;
    int numeroTrilhas = 0;
    int resolucao = 0;
};

Cabecalho lerCabecalho(Cursor& arquivo) {
    if (arquivo.restante() < 4 || !arquivo.marca("MThd")) {
        invalido("O arquivo n\xE3o \xE9 um arquivo MIDI (falta MThd)");
    }
    uint32_t tamanho = arquivo.u32();
    if (tamanho < 6) {
        invalido("Cabe\xE7"
                 "alho MIDI curto demais");
    }
    if (tamanho > arquivo.restante()) {
        invalido("Bloco MIDI maior que o resto do arquivo");
    }
    Cursor dados = arquivo.bloco(tamanho); // later revisions may add fields after the first six bytes
    Cabecalho c;
    c.formato = dados.u16();
    c.numeroTrilhas = dados.u16();
    uint16_t divisao = dados.u16();
    if (c.formato > 2) {
        invalido("Formato de arquivo MIDI desconhecido");
    }
    // The high bit marks SMPTE frames and ticks per frame, which have no quarter note to scale by.
    if (divisao & 0x8000) {
        invalido("Divis\xE3o de tempo SMPTE n\xE3o suportada");
    }
    if (divisao == 0) {
        invalido("Resolu\xE7\xE3o MIDI zero");
    }
    c.resolucao = divisao;
    return c;
}

// Bytes of data that follow a channel status.
int bytesDeDados(uint8_t status) {
    int tipo = status & 0xF0;
    return (tipo == 0xC0 || tipo == 0xD0) ? 1 : 2;
}

uint8_t dado(Cursor& trilha) {
    uint8_t b = trilha.byte();
    if (b & 0x80) {
        invalido("Mensagem MIDI com byte de dado fora da faixa");
    }
    return b;
}

constexpr uint8_t kMetaNomeTrilha = 0x03;
constexpr uint8_t kMetaFimTrilha = 0x2F;

TrilhaSmf lerTrilha(Cursor trilha) {
    TrilhaSmf t;
    bool temNome = false;
    uint8_t statusCorrente = 0;
    uint32_t tick = 0;
    // Every pass consumes at least one byte, so the walk ends with the chunk.
    while (!trilha.vazio()) {
        uint32_t delta = trilha.vlq();
        if (delta > LeitorSmf::kTickMaximo - tick) {
            invalido("Trilha MIDI longa demais");
        }
        tick += delta;
        uint8_t status = trilha.espiar();
        if (status & 0x80) {
            trilha.byte();
        } else if (statusCorrente != 0) {
            status = statusCorrente; // running status: the data bytes follow at once
        } else {
            invalido("Dado MIDI sem mensagem");
        }

        if (status < 0xF0) {
            statusCorrente = status;
            EventoSmf e;
            e.tick = tick;
            e.status = status;
            e.dado1 = dado(trilha);
            e.dado2 = bytesDeDados(status) == 2 ? dado(trilha) : 0;
            t.eventos.push_back(e);
        } else if (status == 0xFF) {
            uint8_t tipo = trilha.byte();
            uint32_t tamanho = trilha.vlq();
            if (tamanho > trilha.restante()) {
                invalido("Evento MIDI maior que o resto da trilha");
            }
            const char* texto = reinterpret_cast<const char*>(trilha.posicao());
            trilha.pular(tamanho);
            if (tipo == kMetaNomeTrilha && !temNome) {
                // Some writers end the text with a zero byte, as a C string.
                std::string nome(texto, tamanho);
                t.nome = nome.substr(0, nome.find('\0'));
                temNome = true;
            } else if (tipo == kMetaFimTrilha) {
                t.tickFinal = tick;
                return t;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            uint32_t tamanho = trilha.vlq();
            if (tamanho > trilha.restante()) {
                invalido("Evento MIDI maior que o resto da trilha");
            }
            trilha.pular(tamanho);
        } else {
            // 0xF1 to 0xFE are real-time and common system messages, which a file cannot hold.
            invalido("Mensagem MIDI desconhecida no arquivo");
        }
    }
    // No end-of-track event: the track ends with its last event.
    t.tickFinal = tick;
    return t;
}

} // namespace

namespace LeitorSmf {

ArquivoSmf ler(std::span<const uint8_t> bytes) {
    if (bytes.size() > kTamanhoMaximoArquivo) {
        invalido("Arquivo MIDI grande demais");
    }
    Cursor arquivo(bytes.data(), bytes.size());
    Cabecalho cabecalho = lerCabecalho(arquivo);

    ArquivoSmf resultado;
    resultado.formato = cabecalho.formato;
    resultado.resolucao = cabecalho.resolucao;
    // A chunk takes at least its 8-byte header, which bounds what the count may reserve.
    resultado.trilhas.reserve(std::min<size_t>(cabecalho.numeroTrilhas, arquivo.restante() / 8));
    while (static_cast<int>(resultado.trilhas.size()) < cabecalho.numeroTrilhas) {
        if (arquivo.restante() < 8) {
            invalido("O arquivo MIDI termina antes da \xFAltima trilha");
        }
        bool ehTrilha = arquivo.marca("MTrk");
        uint32_t tamanho = arquivo.u32();
        if (tamanho > arquivo.restante()) {
            invalido("Bloco MIDI maior que o resto do arquivo");
        }
        Cursor bloco = arquivo.bloco(tamanho);
        // Chunks of other kinds are skipped, as the format asks of readers.
        if (ehTrilha) {
            resultado.trilhas.push_back(lerTrilha(bloco));
        }
    }
    return resultado;
}

ArquivoSmf lerArquivo(const std::string& caminho) {
    const char* metodo = "lerArquivo(std::string)";
    std::error_code erro;
    std::filesystem::file_status estado = std::filesystem::status(caminho, erro);
    if (!std::filesystem::exists(estado)) {
        throw FileNotFoundException("Arquivo n\xE3o encontrado", caminho, kClasse, metodo);
    }
    if (!std::filesystem::is_regular_file(estado)) {
        throw InvalidFileException("O caminho n\xE3o \xE9 um arquivo MIDI");
    }
    std::ifstream in(caminho, std::ios::binary);
    if (!in) {
        throw PermissionDeniedException("N\xE3o foi poss\xEDvel abrir o arquivo", kClasse, metodo);
    }
    // Read in pieces and stop past the limit, whatever size the file claimed a moment ago.
    std::vector<uint8_t> bytes;
    std::array<char, 65536> pedaco;
    while (in.read(pedaco.data(), pedaco.size()) || in.gcount() > 0) {
        bytes.insert(bytes.end(), pedaco.data(), pedaco.data() + in.gcount());
        if (bytes.size() > kTamanhoMaximoArquivo) {
            InvalidFileException e("Arquivo MIDI grande demais");
            e.addTrace(kClasse, metodo);
            throw e;
        }
    }
    if (in.bad()) {
        throw PermissionDeniedException("N\xE3o foi poss\xEDvel ler o arquivo", kClasse, metodo);
    }
    try {
        return ler(bytes);
    } catch (DException& e) {
        e.addTrace(kClasse, metodo);
        throw;
    }
}

std::vector<TrilhaSmf> separarCanais(const TrilhaSmf& trilha) {
    std::array<TrilhaSmf, kCanais> slots;
    std::array<bool, kCanais> usado{};
    for (const EventoSmf& e : trilha.eventos) {
        int c = e.canal();
        if (!usado[c]) {
            usado[c] = true;
            slots[c].nome = "Track " + std::to_string(c + 1);
        }
        slots[c].eventos.push_back(e);
        slots[c].tickFinal = e.tick;
    }
    // The first track of the result is kept free of notes, as a format-1 file's first track is.
    // Only slots 0 to 14 are looked at, so a file on all of channels 0 to 14 keeps its fifteen tracks.
    auto livre = std::find(usado.begin(), usado.begin() + 15, false);
    if (livre != usado.begin() + 15) {
        size_t j = static_cast<size_t>(livre - usado.begin());
        if (j != 0) {
            slots[j].eventos = std::move(slots[0].eventos);
            slots[j].tickFinal = slots[0].tickFinal;
            slots[j].nome = "Track " + std::to_string(j + 1);
            slots[0] = TrilhaSmf{};
            usado[j] = true;
        }
        usado[0] = true;
    }
    std::vector<TrilhaSmf> resultado;
    for (int c = 0; c < kCanais; ++c) {
        if (usado[c]) {
            resultado.push_back(std::move(slots[c]));
        }
    }
    return resultado;
}

ArquivoSmf paraImportacao(ArquivoSmf arquivo) {
    if (arquivo.formato == 0) {
        // Only the first track of a format-0 file counts; it holds every channel.
        TrilhaSmf unica = arquivo.trilhas.empty() ? TrilhaSmf{} : std::move(arquivo.trilhas.front());
        arquivo.trilhas = separarCanais(unica);
    }
    return arquivo;
}

} // namespace LeitorSmf

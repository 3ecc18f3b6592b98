#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gpreader/MusicaGP4.h"

// Reads a Guitar Pro file into a MusicaGP4 in one forward pass. This base reads the Guitar Pro 4
// layout; every step is virtual so that a reader of another version replaces only the records
// that differ. The primitive reads check each byte against what is left, and every count, length
// and table code is checked before use: a damaged file raises InvalidFileException.
class GerenciadorPersistenciaGP {
public:
    // Limits on what a file may ask of the reader. Real files stay far below them; anything
    // beyond is a damaged file, refused before it is allocated or looped over.
    static constexpr std::size_t kTamanhoMaximoArquivo = 16u * 1024u * 1024u;
    static constexpr int kMaximoTexto = 1024 * 1024;
    static constexpr int kMaximoLinhasObservacao = 65536;
    static constexpr int kMaximoCompassos = 65536;
    static constexpr int kMaximoTracks = 256;
    static constexpr int kMaximoBatidasCompasso = 1024;
    static constexpr int kMaximoPontosBend = 256;
    // A beat or note takes a few bytes in the file but a few hundred in memory; these bound what
    // a file within the size limit can make the reader hold.
    static constexpr int kMaximoBatidasMusica = 1000000;
    static constexpr int kMaximoNotasMusica = 1000000;
    // The track header has room for seven strings.
    static constexpr int kMaximoCordas = 7;
    static constexpr int kNumeroCanais = 64;
    static constexpr int kLinhasLetra = 5;
    // Ranges of the codes that later steps look up in tables.
    static constexpr int kDuracaoMinima = -2; // whole note
    static constexpr int kDuracaoMaxima = 4;  // sixty-fourth
    static constexpr int kDinamicaMaxima = 8;
    static constexpr int kTonalidadeMinima = -7;
    static constexpr int kTonalidadeMaxima = 7;
    static constexpr int kPortas = 4;
    static constexpr int kCanaisPorta = 16;
    static constexpr int kNotaMidiMaxima = 127;

    virtual ~GerenciadorPersistenciaGP();

    // Reads the file at the path; a missing file raises FileNotFoundException.
    virtual MusicaGP4 abrirMusica(const std::string& caminho);
    // Reads a whole song from the bytes of a file.
    MusicaGP4 lerMusica(std::span<const uint8_t> bytes);
    // Writes nothing.
    virtual bool salvarMusica(const MusicaGP4& musica, const std::string& caminho);
    // True when the version text names a layout this reader knows.
    virtual bool verificarVersao(const std::string& versao);

    virtual int lerOitava();
    virtual int lerTonalidade();
    virtual std::string lerObservacoes();
    virtual LetraGP4 lerLetra();
    virtual std::vector<CanalGP4> lerCanais();
    virtual std::vector<CompassoGP4> lerCompassos(int quantidade);
    virtual std::vector<TrackGP4> lerTracks(int quantidade);
    virtual CompassoGP4 lerCompasso(int numero);
    virtual TrackGP4 lerTrack();
    virtual InstrumentoGP4 lerInstrumento();
    virtual void lerConteudoCompassos(MusicaGP4& musica, int compassos, int tracks);
    virtual BatidaGP4 lerBatida();
    virtual EfeitoBatida lerEfeitoBatida();
    virtual BendGP4 lerBend();
    virtual MixTableChange lerMixTableChange();
    virtual AcordeGP4 lerAcorde();
    virtual NotaGP4 lerNota();
    virtual EfeitoNota lerEfeitoNota();
    virtual GraceNote lerGraceNote();

    // Sets the bytes that the steps and primitive reads take from, from their start. They must
    // outlive the reading; lerMusica sets and clears them itself.
    void iniciarLeitura(std::span<const uint8_t> bytes);
    std::size_t getPosicao() const { return posicao_; }
    std::size_t getRestante() const { return bytes_.size() - posicao_; }

    // Primitive reads, little-endian.
    int32_t lerInt();
    int8_t lerByte();
    uint8_t lerByteSemSinal();
    bool lerBool();
    void pularBytes(int quantidade);
    // quantidade bytes, cut at the first zero byte.
    std::string lerString(int quantidade);
    CorRGB lerCor();
    // A length byte, then a field of tamanho bytes of which that many characters are kept.
    std::string lerStringTamanhoByte(int tamanho);
    // An int length, then the text.
    std::string lerStringTamanhoInt();
    // An int N, an unused length byte, then N - 1 bytes of text.
    std::string lerStringTamanhoIntByte();

protected:
    GerenciadorPersistenciaGP() = default;
    GerenciadorPersistenciaGP(const GerenciadorPersistenciaGP&) = delete;
    GerenciadorPersistenciaGP& operator=(const GerenciadorPersistenciaGP&) = delete;

    // Reads an int count of items that take at least bytesPorItem each; refuses a negative
    // count, one above maximo, and one that the bytes left cannot hold.
    int lerContagem(const char* item, int maximo, std::size_t bytesPorItem);
    // Refuses a value outside [minimo, maximo]; returns it.
    int verificarFaixa(int valor, int minimo, int maximo, const char* item) const;
    // Refuses a beat with a note on a string the track does not have.
    void verificarCordas(const BatidaGP4& batida, const InstrumentoGP4& instrumento) const;
    // Accepts the end of the bytes, or exactly four zero bytes that some writers leave there.
    void verificarFim() const;
    [[noreturn]] void falhar(const std::string& motivo) const;
    // The seven byte values and the tempo int of a mix table change, then a transition byte for
    // each change but the instrument's.
    std::array<MixElement, MixTableChange::NUMERO_ELEMENTOS> lerElementosMix();
    // The slap kind of the beat effects: 1 tapping, 2 slapping, 3 popping; other kinds set nothing.
    static void aplicarTipoBatida(EfeitoBatida& efeito, uint8_t tipo);
    // Six values of a chord diagram, one per string, read with the given primitive.
    // The file gives the first (highest) string first; the diagram keeps the lowest first.
    template <typename Leitura> std::vector<int> lerCordasAcorde(Leitura ler) {
        std::vector<int> valores(kCordasAcorde);
        for (auto v = valores.rbegin(); v != valores.rend(); ++v) {
            *v = (this->*ler)();
        }
        return valores;
    }

    static constexpr int kCordasAcorde = 6;

private:
    const uint8_t* reservar(std::size_t quantidade);
    int lerTamanhoTexto();

    std::span<const uint8_t> bytes_;
    std::size_t posicao_ = 0;
};

/*
 * Parses a Guitar Pro 4 song held in memory into a MusicaGP4, reading strictly in file order: text
 * header, lyrics, tempo, key, channel table, then every measure header, every track, and last the
 * beats of each track in each measure. All reads go through reservar, which moves one cursor over
 * a borrowed span and throws through falhar once the bytes run out. Each count is checked by
 * lerContagem against a maximum and against the bytes left before any loop or allocation relies on
 * it. Values that size or index other data pass verificarFaixa. Every failure surfaces as
 * InvalidFileException carrying the cursor's byte offset.
 */
#include "gpreader/GerenciadorPersistenciaGP.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "foundation/DException.h"
#include "gpreader/VersoesGP.h"

namespace {
// Class name given to every exception trace raised here.
const char* const kClasse = "GerenciadorPersistenciaGP";

// The smallest number of bytes each kind of item can take in the file; a count whose items
// could not fit in what is left is refused before anything is sized from it.
constexpr std::size_t kBytesTextoIntByte = 5;
// A measure header is at least its flag byte.
constexpr std::size_t kBytesCabecalhoCompasso = 1;
constexpr std::size_t kBytesTrack = 98; // instrument part 74, five ints, a colour
// Each track has a 4-byte beat count in every measure, even when the measure holds no beats.
constexpr std::size_t kBytesContagemBatidas = 4;
constexpr std::size_t kBytesBatida = 3; // flags, duration, strings
// A bend point is two ints and a byte: position, value and vibrato, 4 + 4 + 1.
constexpr std::size_t kBytesPontoBend = 9;
// The only trailing length verificarFim accepts, and then only when every one of those bytes is
// zero.
constexpr std::size_t kBytesFimOpcional = 4;

// Beat flags.
constexpr uint8_t kBatidaPontuada = 0x01;
// Bits of a beat's flag byte; the dotted bit carries no data, while each of the others means its
// field follows in the file.
constexpr uint8_t kBatidaAcorde = 0x02;
constexpr uint8_t kBatidaTexto = 0x04;
constexpr uint8_t kBatidaEfeitos = 0x08;
constexpr uint8_t kBatidaMixTable = 0x10;
constexpr uint8_t kBatidaTupla = 0x20;
constexpr uint8_t kBatidaStatus = 0x40;
// Values of the status byte; a status other than 0 or 2 leaves the beat neither empty nor a rest.
constexpr uint8_t kStatusVazia = 0;
constexpr uint8_t kStatusPausa = 2;

// Note flags and types.
constexpr uint8_t kNotaDuracao = 0x01;
constexpr uint8_t kNotaPontuada = 0x02;
constexpr uint8_t kNotaFantasma = 0x04;
constexpr uint8_t kNotaEfeitos = 0x08;
constexpr uint8_t kNotaDinamica = 0x10;
constexpr uint8_t kNotaTipoTraste = 0x20;
constexpr uint8_t kNotaAcentuada = 0x40;
constexpr uint8_t kNotaDedos = 0x80;
// Values of a note's type byte; any other type leaves the note neither tied nor dead.
constexpr uint8_t kTipoLigada = 2;
constexpr uint8_t kTipoMorta = 3;

// Measure header flags.
constexpr uint8_t kCompassoNumerador = 0x01;
constexpr uint8_t kCompassoDenominador = 0x02;
constexpr uint8_t kCompassoInicioRepeticao = 0x04;
constexpr uint8_t kCompassoRepeticoes = 0x08;
constexpr uint8_t kCompassoFinalAlternativo = 0x10;
constexpr uint8_t kCompassoMarcador = 0x20;
constexpr uint8_t kCompassoTonalidade = 0x40;
constexpr uint8_t kCompassoBarraDupla = 0x80;

// Fixed widths of the padded text fields read by lerStringTamanhoByte; the field always consumes
// this many bytes after its length byte.
constexpr int kTamanhoVersao = 30;
constexpr int kTamanhoNomeInstrumento = 40;
constexpr int kTamanhoNomeAcorde = 20;
} // namespace

GerenciadorPersistenciaGP::~GerenciadorPersistenciaGP() = default;

// Loads the whole file into a vector and hands it to lerMusica, which does all the parsing.
MusicaGP4 GerenciadorPersistenciaGP::abrirMusica(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) {
        throw FileNotFoundException("Arquivo n\xE3o encontrado", caminho, kClasse, "abrirMusica(string)");
    }
    // The size is found by seeking to the end, so an oversized file is refused before any memory
    // is allocated for it; a failed tellg gives -1 and is refused too.
    arquivo.seekg(0, std::ios::end);
    const std::streamoff tamanho = arquivo.tellg();
    if (tamanho < 0 || static_cast<std::size_t>(tamanho) > kTamanhoMaximoArquivo) {
        InvalidFileException erro("Arquivo Guitar Pro grande demais: " + caminho);
        erro.addTrace(kClasse, "abrirMusica(string)");
        throw erro;
    }
    arquivo.seekg(0, std::ios::beg);
    // An empty file gives an empty buffer, and lerMusica then fails on the version's length byte.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(tamanho));
    // A short or failed read is reported as PermissionDeniedException, not as a format error.
    if (!arquivo.read(reinterpret_cast<char*>(bytes.data()), tamanho)) {
        throw PermissionDeniedException("Erro ao ler o arquivo " + caminho, kClasse, "abrirMusica(string)");
    }
    return lerMusica(bytes);
}

// Checks the size again because callers may pass a span directly, without going through
// abrirMusica.
MusicaGP4 GerenciadorPersistenciaGP::lerMusica(std::span<const uint8_t> bytes) {
    if (bytes.size() > kTamanhoMaximoArquivo) {
        InvalidFileException erro("Arquivo Guitar Pro grande demais");
        erro.addTrace(kClasse, "lerMusica");
        throw erro;
    }
    // The bytes are borrowed only while this call runs, whatever way it ends.
    struct Leitura {
        GerenciadorPersistenciaGP& leitor;
        // iniciarLeitura also sets the cursor back to 0, so once the call ends the reader holds no
        // pointer into the caller's buffer.
        ~Leitura() { leitor.iniciarLeitura({}); }
    } leitura{*this};
    iniciarLeitura(bytes);

    MusicaGP4 musica;
    // The version is checked first, so a file of another format stops here before any count is
    // trusted.
    musica.setVersao(lerStringTamanhoByte(kTamanhoVersao));
    if (!verificarVersao(musica.getVersao())) {
        falhar("vers\xE3o desconhecida \"" + musica.getVersao() + "\"");
    }
    // Each of these eight fields is an int length, a repeated length byte and then the text.
    musica.setTitulo(lerStringTamanhoIntByte());
    musica.setSubtitulo(lerStringTamanhoIntByte());
    musica.setArtista(lerStringTamanhoIntByte());
    musica.setAlbum(lerStringTamanhoIntByte());
    musica.setAutor(lerStringTamanhoIntByte());
    musica.setCopyright(lerStringTamanhoIntByte());
    musica.setAutorTablatura(lerStringTamanhoIntByte());
    musica.setInstrucoes(lerStringTamanhoIntByte());
    musica.setObservacoes(lerObservacoes());
    musica.setTripletFeel(lerBool());
    musica.setLetra(lerLetra());
    musica.setAndamento(lerInt());
    musica.setTonalidade(lerTonalidade());
    musica.setOitava(lerOitava());
    musica.setCanais(lerCanais());
    // Both counts come before any header, and the byte check in lerContagem uses each item's
    // minimum size; with 98 bytes per track, for example, 10 tracks need at least 980 bytes left.
    const int compassos = lerContagem("compassos", kMaximoCompassos, kBytesCabecalhoCompasso);
    const int tracks = lerContagem("trilhas", kMaximoTracks, kBytesTrack);
    musica.setCompassos(lerCompassos(compassos));
    musica.setTracks(lerTracks(tracks));
    // Beat data follows all the headers and tracks, with measures in the outer loop and tracks in
    // the inner one.
    lerConteudoCompassos(musica, compassos, tracks);
    verificarFim();
    return musica;
}

bool GerenciadorPersistenciaGP::salvarMusica(const MusicaGP4&, const std::string&) {
    return true;
}

// Needs an exact match with one of the listed version strings; extra characters after a known
// version fail.
bool GerenciadorPersistenciaGP::verificarVersao(const std::string& versao) {
    return std::find(VersoesGP::kGuitarPro4.begin(), VersoesGP::kGuitarPro4.end(), versao) !=
           VersoesGP::kGuitarPro4.end();
}

// The octave is taken as a raw int with no range check.
int GerenciadorPersistenciaGP::lerOitava() {
    return lerInt();
}

// The key is a signed byte that must lie within the inclusive range kTonalidadeMinima to
// kTonalidadeMaxima.
int GerenciadorPersistenciaGP::lerTonalidade() {
    return verificarFaixa(lerByte(), kTonalidadeMinima, kTonalidadeMaxima, "tonalidade");
}

// A newline follows every line, the last included, so two lines give two newlines and zero lines
// give an empty string.
std::string GerenciadorPersistenciaGP::lerObservacoes() {
    const int linhas = lerContagem("linhas de observa\xE7\xE3o", kMaximoLinhasObservacao, kBytesTextoIntByte);
    std::string observacoes;
    for (int i = 0; i < linhas; ++i) {
        observacoes += lerStringTamanhoIntByte();
        observacoes += '\n';
    }
    return observacoes;
}

// After the lyrics' track int come kLinhasLetra pairs of start measure and text; a start and its
// text share an index in the two vectors. These texts carry no extra length byte.
LetraGP4 GerenciadorPersistenciaGP::lerLetra() {
    LetraGP4 letra;
    letra.setTrack(lerInt());
    std::vector<int> inicios;
    std::vector<std::string> linhas;
    for (int i = 0; i < kLinhasLetra; ++i) {
        inicios.push_back(lerInt());
        linhas.push_back(lerStringTamanhoInt());
    }
    letra.setCompassosInicio(std::move(inicios));
    letra.setLinhas(std::move(linhas));
    return letra;
}

// Always reads kNumeroCanais records of 12 bytes each: a 4-byte instrument, six signed bytes and
// two bytes that are skipped.
std::vector<CanalGP4> GerenciadorPersistenciaGP::lerCanais() {
    std::vector<CanalGP4> canais(kNumeroCanais);
    for (CanalGP4& canal : canais) {
        canal.setInstrumento(lerInt());
        canal.setVolume(lerByte());
        canal.setBalanco(lerByte());
        canal.setChorus(lerByte());
        canal.setReverb(lerByte());
        canal.setPhaser(lerByte());
        canal.setTremolo(lerByte());
        pularBytes(2);
    }
    return canais;
}

std::vector<CompassoGP4> GerenciadorPersistenciaGP::lerCompassos(int quantidade) {
    std::vector<CompassoGP4> compassos;
    for (int numero = 1; numero <= quantidade; ++numero) {
        compassos.push_back(lerCompasso(numero));
    }
    return compassos;
}

std::vector<TrackGP4> GerenciadorPersistenciaGP::lerTracks(int quantidade) {
    std::vector<TrackGP4> tracks;
    for (int i = 0; i < quantidade; ++i) {
        tracks.push_back(lerTrack());
    }
    return tracks;
}

// The flag byte decides which fields follow, always in this order: numerator, denominator, repeat
// count, alternative ending, marker text and colour, then the key pair.
CompassoGP4 GerenciadorPersistenciaGP::lerCompasso(int numero) {
    CompassoGP4 compasso;
    compasso.setNumero(numero);
    const uint8_t flags = lerByteSemSinal();
    if (flags & kCompassoNumerador) {
        compasso.setNumerador(lerByte());
    }
    if (flags & kCompassoDenominador) {
        compasso.setDenominador(lerByte());
    }
    compasso.setInicioRepeticao(flags & kCompassoInicioRepeticao);
    if (flags & kCompassoRepeticoes) {
        compasso.setNumeroRepeticoes(lerByte());
    }
    if (flags & kCompassoFinalAlternativo) {
        compasso.setFinalAlternativo(lerByte());
    }
    if (flags & kCompassoMarcador) {
        compasso.setNomeMarcador(lerStringTamanhoIntByte());
        compasso.setCorMarcador(lerCor());
    }
    if (flags & kCompassoTonalidade) {
        lerByte(); // the key itself is not kept
        compasso.setTipoTonalidade(lerByte());
    }
    compasso.setBarraDupla(flags & kCompassoBarraDupla);
    return compasso;
}

// Together with lerInstrumento this consumes exactly kBytesTrack: 74 bytes of instrument part,
// then port, channel, effect channel, frets and capo as five ints (20 bytes), then a 4-byte
// colour.
TrackGP4 GerenciadorPersistenciaGP::lerTrack() {
    TrackGP4 track;
    track.setInstrumento(lerInstrumento());
    // Port and channel, counted from 1, pick one of the song's 64 channel records.
    track.setPorta(verificarFaixa(lerInt(), 1, kPortas, "porta MIDI"));
    track.setCanal(verificarFaixa(lerInt(), 1, kCanaisPorta, "canal MIDI"));
    // The effect channel, fret count and capo are stored with no range check.
    track.setCanalEfeito(lerInt());
    track.getInstrumento().setNumeroTrastes(lerInt());
    track.getInstrumento().setCapo(lerInt());
    track.setCor(lerCor());
    return track;
}

// The instrument part is a flag byte, a 1 + 40 byte name, a string count and seven 4-byte tuning
// slots: 1 + 41 + 4 + 28 = 74.
InstrumentoGP4 GerenciadorPersistenciaGP::lerInstrumento() {
    InstrumentoGP4 instrumento;
    const uint8_t flags = lerByteSemSinal();
    // Only the low three flag bits are used; any other bit is ignored.
    instrumento.setBateria(flags & 0x01);
    instrumento.setDozeCordas(flags & 0x02);
    instrumento.setBanjo(flags & 0x04);
    instrumento.setNome(lerStringTamanhoByte(kTamanhoNomeInstrumento));
    // The string count bounds the tuning loop and the later string check of every beat, so it must
    // lie in 1 to kMaximoCordas.
    const int cordas = verificarFaixa(lerInt(), 1, kMaximoCordas, "n\xFAmero de cordas");
    instrumento.setNumeroCordas(cordas);
    std::vector<int> afinacao;
    for (int i = 0; i < cordas; ++i) {
        // Each tuning must be a MIDI note from 0 to kNotaMidiMaxima.
        afinacao.push_back(verificarFaixa(lerInt(), 0, kNotaMidiMaxima, "afina\xE7\xE3o"));
    }
    instrumento.setAfinacao(std::move(afinacao));
    // The header always has room for seven strings.
    pularBytes(4 * (kMaximoCordas - cordas));
    return instrumento;
}

// Fills each track's measure list with one entry per measure, appended in measure order. Running
// beat and note totals cap the whole song, and every beat is checked against its track's string
// count.
void GerenciadorPersistenciaGP::lerConteudoCompassos(MusicaGP4& musica, int compassos, int tracks) {
    std::vector<TrackGP4>& lidas = musica.getTracks();
    // The track count must not exceed the tracks already read, because lidas[t] indexes them
    // directly.
    if (tracks < 0 || static_cast<std::size_t>(tracks) > lidas.size() || compassos < 0) {
        throw IllegalArgumentException("Contagem inv\xE1lida", "tracks", kClasse, "lerConteudoCompassos");
    }
    // Every track has a beat count in every measure.
    if (static_cast<uint64_t>(compassos) * static_cast<uint64_t>(tracks) * kBytesContagemBatidas >
        getRestante()) {
        // The product is formed in 64 bits, so large counts cannot overflow before the comparison.
        falhar("compassos e trilhas al\xE9m do fim do arquivo");
    }
    // Totals are checked after each addition, so the error offset falls at the beat or note that
    // crossed the limit.
    int totalBatidas = 0;
    int totalNotas = 0;
    for (int m = 0; m < compassos; ++m) {
        for (int t = 0; t < tracks; ++t) {
            TrackGP4& track = lidas[t];
            // Each beat takes at least 3 bytes, which bounds the count by the bytes left before
            // the vector reserves room for it.
            const int quantidade = lerContagem("batidas", kMaximoBatidasCompasso, kBytesBatida);
            totalBatidas += quantidade;
            if (totalBatidas > kMaximoBatidasMusica) {
                falhar("batidas demais na m\xFAsica");
            }
            std::vector<BatidaGP4> batidas;
            batidas.reserve(quantidade);
            for (int b = 0; b < quantidade; ++b) {
                BatidaGP4 batida = lerBatida();
                totalNotas += static_cast<int>(batida.getNotas().size());
                if (totalNotas > kMaximoNotasMusica) {
                    falhar("notas demais na m\xFAsica");
                }
                // Must run after lerBatida, because it reads the beat's string bits.
                verificarCordas(batida, track.getInstrumento());
                if (batida.getAcorde().isValido()) {
                    // One valid chord in any beat is enough to mark the whole track.
                    track.setTemAcordes(true);
                }
                batidas.push_back(std::move(batida));
            }
            track.getCompassos().emplace_back(std::move(batidas));
        }
    }
}

// Fields follow in this order: flags, status, duration, tuple, chord, text, effects, mix change,
// string byte, notes. The dotted bit reads nothing, and the duration byte is always present.
BatidaGP4 GerenciadorPersistenciaGP::lerBatida() {
    BatidaGP4 batida;
    const uint8_t flags = lerByteSemSinal();
    if (flags & kBatidaStatus) {
        const uint8_t status = lerByteSemSinal();
        batida.setVazia(status == kStatusVazia);
        batida.setPausa(status == kStatusPausa);
    }
    batida.setPontuada(flags & kBatidaPontuada);
    batida.setDuracao(
        static_cast<int8_t>(verificarFaixa(lerByte(), kDuracaoMinima, kDuracaoMaxima, "dura\xE7\xE3o")));
    if (flags & kBatidaTupla) {
        batida.setTupla(lerInt());
    }
    if (flags & kBatidaAcorde) {
        batida.setAcorde(lerAcorde());
    }
    if (flags & kBatidaTexto) {
        batida.setTexto(lerStringTamanhoIntByte());
    }
    if (flags & kBatidaEfeitos) {
        batida.setEfeito(lerEfeitoBatida());
    }
    if (flags & kBatidaMixTable) {
        batida.setMixTableChange(lerMixTableChange());
    }
    // Each set bit brings one note record. For byte 0x44 (bits 6 and 2) two notes are read;
    // setNotas then gives the first string 5 and the second string 1.
    const uint8_t cordas = lerByteSemSinal();
    BatidaGP4::Cordas tocadas{};
    std::vector<NotaGP4> notas;
    // One note record per string played, the highest string (bit 6) first.
    for (int bit = BatidaGP4::kBitsCordas - 1; bit >= 0; --bit) {
        if (cordas & (1u << bit)) {
            tocadas[bit] = true;
            notas.push_back(lerNota());
        }
    }
    // Must come before setNotas, which reads these bits to assign each note its string.
    batida.setCordas(tocadas);
    batida.setNotas(std::move(notas));
    return batida;
}

// Both flag bytes come first, and the data then follows in a fixed order that mixes the two: type
// byte, tremolo bar, two stroke bytes, pick stroke. Bit 0x01 of the second byte carries no data.
EfeitoBatida GerenciadorPersistenciaGP::lerEfeitoBatida() {
    EfeitoBatida efeito;
    const uint8_t f1 = lerByteSemSinal();
    const uint8_t f2 = lerByteSemSinal();
    if (f1 & 0x20) {
        aplicarTipoBatida(efeito, lerByteSemSinal());
    }
    if (f2 & 0x04) {
        efeito.setTremoloBar(lerBend());
    }
    if (f1 & 0x40) {
        efeito.setPrimeiroStroke(lerByte());
        efeito.setSegundoStroke(lerByte());
    }
    efeito.setRasgueado(f2 & 0x01);
    if (f2 & 0x02) {
        efeito.setPickStroke(lerByte());
    }
    return efeito;
}

BendGP4 GerenciadorPersistenciaGP::lerBend() {
    BendGP4 bend;
    bend.setTipo(lerByte());
    bend.setValor(lerInt());
    // Each point takes 9 bytes, so the point count is also bounded by the bytes left.
    const int pontos = lerContagem("pontos de bend", kMaximoPontosBend, kBytesPontoBend);
    for (int i = 0; i < pontos; ++i) {
        // Position and value are read into locals first because the order in which constructor
        // arguments are evaluated is unspecified; inline reads could swap the fields.
        const int posicao = lerInt();
        const int valor = lerInt();
        bend.getPontos().emplace_back(posicao, valor, lerByte());
    }
    return bend;
}

// Reads the element values and their transitions, then one byte whose bits 0 to 5 set the
// apply-to-all flag of elements 1 to 6. Element 0 never takes a flag from that byte.
MixTableChange GerenciadorPersistenciaGP::lerMixTableChange() {
    MixTableChange mix;
    std::array<MixElement, MixTableChange::NUMERO_ELEMENTOS> elementos = lerElementosMix();
    const uint8_t aplicar = lerByteSemSinal();
    for (int bit = 0; bit < 6; ++bit) {
        elementos[bit + 1].setAplicarTodas(aplicar & (1u << bit));
    }
    // Set after the loop, so the tempo's flag is true whatever its bit said.
    elementos[MixTableChange::ANDAMENTO].setAplicarTodas(true);
    for (int i = 0; i < MixTableChange::NUMERO_ELEMENTOS; ++i) {
        mix.setElemento(i, elementos[i]);
    }
    return mix;
}

// Every element before the tempo is one signed byte and the tempo is an int. How many transition
// bytes follow depends on the values just read, so a miscounted element would shift every later
// read.
std::array<MixElement, MixTableChange::NUMERO_ELEMENTOS> GerenciadorPersistenciaGP::lerElementosMix() {
    std::array<MixElement, MixTableChange::NUMERO_ELEMENTOS> elementos{};
    for (int i = MixTableChange::INSTRUMENTO; i < MixTableChange::ANDAMENTO; ++i) {
        elementos[i].setValor(lerByte());
    }
    elementos[MixTableChange::ANDAMENTO].setValor(lerInt());
    // Only a change has a transition, and the instrument never has one.
    for (int i = MixTableChange::VOLUME; i <= MixTableChange::ANDAMENTO; ++i) {
        if (elementos[i].getValor() != MixElement::kSemMudanca) {
            elementos[i].setDuracaoTransicao(static_cast<uint8_t>(lerByte()));
        }
    }
    return elementos;
}

// Only types 1, 2 and 3 set a flag; 0 and every other value leave the effect as it was.
void GerenciadorPersistenciaGP::aplicarTipoBatida(EfeitoBatida& efeito, uint8_t tipo) {
    switch (tipo) {
    case 1:
        efeito.setTapping(true);
        break;
    case 2:
        efeito.setSlapping(true);
        break;
    case 3:
        efeito.setPopping(true);
        break;
    default:
        break;
    }
}

// Frets and fingers start as kCordasAcorde entries of -1. Header bit 0x01 picks the long layout:
// skipped bytes, a 20-byte name, frets as ints, fingers as bytes and a display flag. The short
// layout reads a name and, only for a nonzero base fret, the frets; its fingers stay -1.
AcordeGP4 GerenciadorPersistenciaGP::lerAcorde() {
    AcordeGP4 acorde;
    std::vector<int> trastes(kCordasAcorde, -1);
    std::vector<int> dedos(kCordasAcorde, -1);
    const uint8_t cabecalho = lerByteSemSinal();
    if (cabecalho & 0x01) {
        // Skipped bytes are consumed but not kept; their sums must match the layout exactly or
        // every later read shifts.
        pularBytes(1 + 3 + 1 + 1 + 1 + 4 + 4 + 1);
        acorde.setNome(lerStringTamanhoByte(kTamanhoNomeAcorde));
        pularBytes(2 + 3 + 4);
        trastes = lerCordasAcorde(&GerenciadorPersistenciaGP::lerInt);
        pularBytes(4 + 1 + 15 + 8);
        // The same per-string reader is given lerByte here and lerInt for frets, so one routine
        // serves both widths.
        dedos = lerCordasAcorde(&GerenciadorPersistenciaGP::lerByte);
        pularBytes(1);
        acorde.setMostrarDedilhado(lerBool());
    } else {
        acorde.setNome(lerStringTamanhoIntByte());
        if (lerInt() != 0) { // the base fret; 0 means the diagram has no frets
            trastes = lerCordasAcorde(&GerenciadorPersistenciaGP::lerInt);
        }
    }
    acorde.setDedos(std::move(dedos));
    acorde.setTrastes(std::move(trastes));
    return acorde;
}

// Flag 0x20 brings two reads at different points: the type byte first, then the fret byte after
// duration and dynamics. A duration brings a tuple byte with it, and the finger data is two bytes.
NotaGP4 GerenciadorPersistenciaGP::lerNota() {
    NotaGP4 nota;
    const uint8_t flags = lerByteSemSinal();
    nota.setAcentuada(flags & kNotaAcentuada);
    nota.setPontuada(flags & kNotaPontuada);
    nota.setFantasma(flags & kNotaFantasma);
    if (flags & kNotaTipoTraste) {
        const uint8_t tipo = lerByteSemSinal();
        nota.setLigada(tipo == kTipoLigada);
        nota.setMorta(tipo == kTipoMorta);
    }
    if (flags & kNotaDuracao) {
        nota.setDuracao(static_cast<int8_t>(
            verificarFaixa(lerByte(), kDuracaoMinima, kDuracaoMaxima, "dura\xE7\xE3o da nota")));
        nota.setTupla(lerByte());
    }
    if (flags & kNotaDinamica) {
        // Dynamics must lie in 0 to kDinamicaMaxima.
        nota.setDinamica(static_cast<int8_t>(verificarFaixa(lerByte(), 0, kDinamicaMaxima, "din\xE2mica")));
    }
    if (flags & kNotaTipoTraste) {
        nota.setTraste(lerByte());
    }
    if (flags & kNotaDedos) {
        nota.setDedoEsquerdo(lerByte());
        nota.setDedo(lerByte());
    }
    if (flags & kNotaEfeitos) {
        nota.setEfeito(lerEfeitoNota());
    }
    return nota;
}

// Data follows in a fixed order: bend, grace note, tremolo picking, slide, harmonic, then the
// trill's two bytes. The five bits read at the end are flags only.
EfeitoNota GerenciadorPersistenciaGP::lerEfeitoNota() {
    EfeitoNota efeito;
    const uint8_t f1 = lerByteSemSinal();
    const uint8_t f2 = lerByteSemSinal();
    if (f1 & 0x01) {
        efeito.setBend(lerBend());
    }
    if (f1 & 0x10) {
        efeito.setGraceNote(lerGraceNote());
    }
    if (f2 & 0x04) {
        efeito.setTremoloPicking(lerByteSemSinal());
    }
    if (f2 & 0x08) {
        efeito.setSlide(lerByte());
    }
    if (f2 & 0x10) {
        efeito.setHarmonico(lerByte());
    }
    if (f2 & 0x20) {
        efeito.setTrillTraste(lerByte());
        efeito.setTrillPeriodo(lerByte());
    }
    efeito.setDeixarSoar(f1 & 0x08);
    efeito.setHammer(f1 & 0x02);
    efeito.setVibrato(f2 & 0x40);
    efeito.setPalmMute(f2 & 0x02);
    efeito.setStaccato(f2 & 0x01);
    return efeito;
}

// Four unsigned bytes in a fixed order: fret, dynamics, transition, duration.
GraceNote GerenciadorPersistenciaGP::lerGraceNote() {
    GraceNote grace;
    grace.setTraste(lerByteSemSinal());
    grace.setDinamica(lerByteSemSinal());
    grace.setTransicao(lerByteSemSinal());
    grace.setDuracao(lerByteSemSinal());
    return grace;
}

// Resets the cursor to 0; an empty span leaves the reader with nothing to read.
void GerenciadorPersistenciaGP::iniciarLeitura(std::span<const uint8_t> bytes) {
    bytes_ = bytes;
    posicao_ = 0;
}

// The check comes before the cursor moves, so posicao_ never passes the end; with 3 bytes left,
// reservar(4) throws and leaves the cursor where it was.
const uint8_t* GerenciadorPersistenciaGP::reservar(std::size_t quantidade) {
    if (quantidade > getRestante()) {
        falhar("o arquivo termina antes do fim dos dados");
    }
    const uint8_t* inicio = bytes_.data() + posicao_;
    posicao_ += quantidade;
    return inicio;
}

// Little-endian: bytes 01 00 00 00 give 1, and FF FF FF FF give -1 through the two's-complement
// conversion.
int32_t GerenciadorPersistenciaGP::lerInt() {
    const uint8_t* b = reservar(4);
    const uint32_t valor = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return static_cast<int32_t>(valor);
}

// Signed: byte 0xFF gives -1, where lerByteSemSinal gives 255.
int8_t GerenciadorPersistenciaGP::lerByte() {
    return static_cast<int8_t>(*reservar(1));
}

uint8_t GerenciadorPersistenciaGP::lerByteSemSinal() {
    return *reservar(1);
}

// Any nonzero byte counts as true.
bool GerenciadorPersistenciaGP::lerBool() {
    return *reservar(1) != 0;
}

// Zero or a negative count skips nothing, so an instrument using every string slot skips no bytes.
void GerenciadorPersistenciaGP::pularBytes(int quantidade) {
    if (quantidade > 0) {
        reservar(static_cast<std::size_t>(quantidade));
    }
}

// Always consumes quantidade bytes but keeps only those before the first NUL, so padding is read
// and dropped; a count of 0 or less reads nothing.
std::string GerenciadorPersistenciaGP::lerString(int quantidade) {
    if (quantidade <= 0) {
        return {};
    }
    const auto* inicio = reinterpret_cast<const char*>(reservar(static_cast<std::size_t>(quantidade)));
    const auto* fim = std::find(inicio, inicio + quantidade, '\0');
    return std::string(inicio, fim);
}

// The fourth byte is consumed but not used.
CorRGB GerenciadorPersistenciaGP::lerCor() {
    const uint8_t* b = reservar(4);
    return CorRGB(b[0], b[1], b[2]);
}

// The result is cut at the first NUL and also at the used-length byte, whichever is shorter: with
// used 5 and 12 characters before the NUL, 5 are kept.
std::string GerenciadorPersistenciaGP::lerStringTamanhoByte(int tamanho) {
    const uint8_t usado = lerByteSemSinal();
    std::string texto = lerString(tamanho);
    if (usado < texto.size()) {
        texto.resize(usado);
    }
    return texto;
}

// An int length followed by that many bytes, with no length byte between them.
std::string GerenciadorPersistenciaGP::lerStringTamanhoInt() {
    return lerString(lerTamanhoTexto());
}

// The int counts the length byte too: 6 means one byte and then 5 of text. With 0 the byte is
// still read and lerString(-1) returns empty.
std::string GerenciadorPersistenciaGP::lerStringTamanhoIntByte() {
    const int tamanho = lerTamanhoTexto();
    lerByteSemSinal(); // the length byte repeats what the int says
    return lerString(tamanho - 1);
}

// Refuses lengths below 0 or above kMaximoTexto before any bytes are reserved.
int GerenciadorPersistenciaGP::lerTamanhoTexto() {
    const int tamanho = lerInt();
    if (tamanho < 0 || tamanho > kMaximoTexto) {
        falhar("tamanho de texto fora da faixa (" + std::to_string(tamanho) + ")");
    }
    return tamanho;
}

// Refuses a negative count, one above maximo, or one whose items could not fit in what is left;
// the product uses 64 bits so it cannot overflow.
int GerenciadorPersistenciaGP::lerContagem(const char* item, int maximo, std::size_t bytesPorItem) {
    const int quantidade = lerInt();
    if (quantidade < 0 || quantidade > maximo ||
        static_cast<uint64_t>(quantidade) * bytesPorItem > getRestante()) {
        falhar(std::string("quantidade de ") + item + " fora da faixa (" + std::to_string(quantidade) + ")");
    }
    return quantidade;
}

// Both bounds are inclusive.
int GerenciadorPersistenciaGP::verificarFaixa(int valor, int minimo, int maximo, const char* item) const {
    if (valor < minimo || valor > maximo) {
        falhar(std::string(item) + " fora da faixa (" + std::to_string(valor) + ")");
    }
    return valor;
}

// Bit b is string 7 - b counted from the highest, so on a six-string instrument bit 1 (string 6)
// passes and bit 0 (string 7) fails.
void GerenciadorPersistenciaGP::verificarCordas(const BatidaGP4& batida,
                                                const InstrumentoGP4& instrumento) const {
    // Bit 6 is the first (highest) string, bit 0 the seventh.
    const BatidaGP4::Cordas& cordas = batida.getCordas();
    for (int bit = 0; bit < BatidaGP4::kBitsCordas; ++bit) {
        if (cordas[bit] && BatidaGP4::kBitsCordas - bit > instrumento.getNumeroCordas()) {
            falhar("nota na corda " + std::to_string(BatidaGP4::kBitsCordas - bit) +
                   " de um instrumento de " + std::to_string(instrumento.getNumeroCordas()) + " cordas");
        }
    }
}

// Accepts exactly 0 bytes left, or exactly kBytesFimOpcional bytes that are all zero; any other
// remainder fails.
void GerenciadorPersistenciaGP::verificarFim() const {
    const std::size_t restante = getRestante();
    const bool zeros = std::all_of(bytes_.begin() + posicao_, bytes_.end(), [](uint8_t b) { return b == 0; });
    if (restante != 0 && !(restante == kBytesFimOpcional && zeros)) {
        falhar(std::to_string(restante) + " bytes ap\xF3s o \xFAltimo compasso");
    }
}

// The offset is the cursor at failure: where a short read began, or just past a value that failed
// its range check. The trace always names lerMusica, and the method never returns.
void GerenciadorPersistenciaGP::falhar(const std::string& motivo) const {
    InvalidFileException erro("Arquivo Guitar Pro inv\xE1lido: " + motivo + " (byte " +
                              std::to_string(posicao_) + ")");
    erro.addTrace(kClasse, "lerMusica");
    throw erro;
}

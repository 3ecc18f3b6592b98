#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chords/PosicaoHarmonica.h"
#include "foundation/AlteracaoListener.h"
#include "foundation/ColecaoPtr.h"
#include "foundation/NotificadorProprio.h"
#include "foundation/SequenciaNotify.h"
#include "foundation/SequenciaPtrNotify.h"
#include "instruments/Padrao.h"
#include "song/ColecaoEventoSolo.h"
#include "song/ColecaoEventoSoloNotify.h"
#include "song/Instante.h"
#include "song/LetraNotify.h"
#include "song/MusicaMidi.h"
#include "song/MusicaMidiNotify.h"
#include "song/PeriodoInstante.h"

// The song document: general information, properties, the chord, pattern, tempo and solo
// sequences keyed by time, the lyrics, the MIDI tracks and the solo being edited.
//
// The song listens to its parts and is their only listener: whatever a part reports, the song
// marks itself modified and reports the same kind to its own listeners. Its own setters report
// ALTERACAO_INFORMACOES, ALTERACAO_PROPRIEDADES, ALTERACAO_CONTEUDO or ALTERACAO_LETRA, also when
// the value is unchanged. Copies and assignments take the content and the modified flag; the
// listeners and the solo being edited stay with the object.
class Musica : public NotificadorProprio, public AlteracaoListener {
public:
    static constexpr unsigned char ALTERACAO_INFORMACOES = 0;
    static constexpr unsigned char ALTERACAO_PROPRIEDADES = 1;
    static constexpr unsigned char ALTERACAO_CONTEUDO = 2;
    static constexpr unsigned char ALTERACAO_LETRA = 3;

    using SequenciaAcordes = SequenciaPtr<PosicaoHarmonica, Instante>;
    using SequenciaPadroes = Sequencia<Padrao, Instante>;
    using SequenciaAndamentos = Sequencia<int, Instante>;
    using SequenciaSolos = Sequencia<ColecaoEventoSolo, PeriodoInstante>;

    // Key C, 4 beats and 4 slots a bar, volume 100, end slot 4, tempo 120 and the first pattern of
    // the rhythm base's first rhythm from slot 1. Without a rhythm or pattern there the rhythm
    // manager's OutOfBoundsException passes on and no song is made.
    Musica();
    Musica(const Musica& outra);
    Musica& operator=(const Musica& outra);
    ~Musica() override = default;

    // Marks the song modified (also with the notifier disabled), then tells its listeners.
    void notificar(unsigned char tipo) override;
    // A part changed.
    void alteracao(unsigned char tipo) override { notificar(tipo); }

    std::string getNome() const { return nome_; }
    std::string getAutor() const { return autor_; }
    std::string getInterprete() const { return interprete_; }
    std::string getComentario() const { return comentario_; }
    std::string getCopyright() const { return copyright_; }
    std::string getTonalidade() const { return tonalidade_; }
    int32_t getBatidasCompasso() const { return batidasCompasso_; }
    int32_t getAcordesCompasso() const { return acordesCompasso_; }
    int32_t getVolumeMusica() const { return volumeMusica_; }
    Instante& getInstanteFim() { return instanteFim_; }
    const Instante& getInstanteFim() const { return instanteFim_; }

    void setNome(const std::string& nome);
    void setAutor(const std::string& autor);
    void setInterprete(const std::string& interprete);
    void setComentario(const std::string& comentario);
    void setCopyright(const std::string& copyright);
    void setTonalidade(const std::string& tonalidade);
    void setBatidasCompasso(int32_t batidas);
    void setAcordesCompasso(int32_t acordes);
    void setVolumeMusica(int32_t volume);
    void setInstanteFim(Instante instante);

    // The parts. Changes made through them are reported by the parts' observable forms.
    SequenciaAcordes& getSequenciaAcordes() { return sequenciaAcordes_; }
    const SequenciaAcordes& getSequenciaAcordes() const { return sequenciaAcordes_; }
    SequenciaPadroes& getSequenciaPadroes() { return sequenciaPadroes_; }
    const SequenciaPadroes& getSequenciaPadroes() const { return sequenciaPadroes_; }
    SequenciaAndamentos& getSequenciaAndamentos() { return sequenciaAndamentos_; }
    const SequenciaAndamentos& getSequenciaAndamentos() const { return sequenciaAndamentos_; }
    SequenciaSolos& getSequenciaSolos() { return sequenciaSolos_; }
    const SequenciaSolos& getSequenciaSolos() const { return sequenciaSolos_; }
    LetraNotify& getLetra() { return letra_; }
    const LetraNotify& getLetra() const { return letra_; }
    MusicaMidi& getMidi() { return midi_; }
    const MusicaMidi& getMidi() const { return midi_; }
    ColecaoEventoSoloNotify& getSoloEdicao() { return soloEdicao_; }
    const ColecaoEventoSoloNotify& getSoloEdicao() const { return soloEdicao_; }

    // Each replaces a part by a copy of the given one and reports content (the lyrics: kind 3).
    void setSequenciaAcordes(const SequenciaAcordes& sequencia);
    void setSequenciaPadroes(const SequenciaPadroes& sequencia);
    void setSequenciaAndamentos(const SequenciaAndamentos& sequencia);
    void setSequenciaSolos(const SequenciaSolos& sequencia);
    void setLetra(const Letra& letra);
    void setMidi(const MusicaMidi& midi);
    // The solo being edited; from then on the song also hears what it reports.
    void setSoloEdicao(const ColecaoEventoSolo& solo);

    bool isAlterada() const { return alterada_; }
    // Clears the modified flag without telling anyone (after opening or saving).
    void limparAlterada() { alterada_ = false; }

    // The voicings of the chord sequence in slot order, each only the first time it is played.
    ColecaoPtr<PosicaoHarmonica> getAcordesDistintos();
    // The chord symbol of every voicing in slot order, repeats included.
    std::vector<std::string> getNomesAcordes();
    // Sets the end slot to the last slot of the bar that holds the latest slot any sequence uses;
    // reports nothing.
    void ajustarInstanteFim();

private:
    static constexpr int32_t kAndamentoInicial = 120;

    // Makes this song the one listener of each part it always listens to.
    void registrarListeners();
    void setTexto(std::string& campo, const std::string& valor, unsigned char tipo);
    void setInteiro(int32_t& campo, int32_t valor, unsigned char tipo);
    // Gives the part a copy of valor's content (its own listeners stay, and it reports nothing),
    // makes sure the song listens to it, then reports tipo.
    template <class Parte, class Valor> void substituirParte(Parte& parte, const Valor& valor, unsigned char tipo) {
        static_cast<Valor&>(parte) = valor;
        parte.getNotificador()->addListener(this);
        notificar(tipo);
    }

    bool alterada_ = false;
    std::string nome_;
    std::string autor_;
    std::string interprete_;
    std::string comentario_;
    std::string copyright_;
    std::string tonalidade_;
    int32_t batidasCompasso_ = 0;
    int32_t acordesCompasso_ = 0;
    int32_t volumeMusica_ = 0;
    Instante instanteFim_;
    SequenciaPtrNotify<PosicaoHarmonica, Instante> sequenciaAcordes_;
    SequenciaNotify<Padrao, Instante> sequenciaPadroes_;
    SequenciaNotify<int, Instante> sequenciaAndamentos_;
    SequenciaNotify<ColecaoEventoSolo, PeriodoInstante> sequenciaSolos_;
    LetraNotify letra_;
    MusicaMidiNotify midi_;
    ColecaoEventoSoloNotify soloEdicao_;
};

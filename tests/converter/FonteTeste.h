#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converter/IMusicConverter.h"
#include "converter/ListaPtr.h"

// A converter whose answers a test sets directly: plain fields and owned interchange objects.
// Reads and writes nothing.
class FonteTeste : public IMusicConverter {
public:
    // Only tonalidade has a default, "C"; the other texts start empty.
    std::string titulo, autor, interprete, comentario, copyright, tonalidade = "C", letra;
    // Four beats and four chords per measure unless a test changes them; an untouched source
    // reports a duration of zero ticks.
    int batidas = 4, acordesCompasso = 4, duracaoTicks = 0;
    // Owned here; the getters lend raw pointers that stay valid only while this object and these
    // vectors are left unchanged.
    std::vector<std::unique_ptr<ITrilhaMIDI>> trilhas;
    // One list of events per solo.
    std::vector<std::vector<std::unique_ptr<IEventoSolo>>> solos;
    std::vector<std::unique_ptr<IEventoAcorde>> acordes;
    std::vector<std::unique_ptr<IPadraoRitmico>> padroes;
    std::vector<std::unique_ptr<IEventoAndamento>> andamentos;
    std::vector<std::unique_ptr<IEventoMarcacaoLetra>> marcacoes;
    std::unique_ptr<IInstrumento> instrumento;
    // The track indexes asked for, in order.
    mutable std::vector<int> trilhasPedidas;

    // Nothing is converted or loaded and salvar always reports failure, so this object serves only
    // as a source read through its getters.
    void converter(const std::string&, int) override {}
    void carregar(IMusicConverter*) override {}
    bool salvar(const std::string&) override { return false; }
    std::string getExtensoes() const override { return ".teste"; }
    std::string getTitulo() const override { return titulo; }
    std::string getAutor() const override { return autor; }
    std::string getInterprete() const override { return interprete; }
    std::string getComentario() const override { return comentario; }
    std::string getCopyright() const override { return copyright; }
    // Album, extra text and extra number are fixed rather than settable, so a test that needs them
    // compares against these literals.
    std::string getAlbum() const override { return "album"; }
    std::string getTextoAdicional() const override { return "extra"; }
    int getNumeroAdicional() const override { return 7; }
    std::string getTonalidade() const override { return tonalidade; }
    int getBatidasCompasso() const override { return batidas; }
    int getAcordesCompasso() const override { return acordesCompasso; }
    int getDuracaoTicks() const override { return duracaoTicks; }
    int getQuantidadeTrilhas() const override { return ListaPtr::quantidade(trilhas); }
    const ITrilhaMIDI* getTrilha(int i) const override {
        // The index is recorded before the lookup, so it is logged even when it names no track.
        trilhasPedidas.push_back(i);
        return ListaPtr::elemento(trilhas, i);
    }
    bool getSinalizador() const override { return true; }
    // The name count follows the track count, but every name read back is empty.
    int getQuantidadeNomesTrilhas() const override { return ListaPtr::quantidade(trilhas); }
    std::string getNomeTrilha(int) const override { return ""; }
    void setTrilhaSelecionada(int) override {}
    int getQuantidadeSolos() const override { return static_cast<int>(solos.size()); }
    int getQuantidadeEventosSolo(int s) const override {
        // A solo index outside the list gives zero events here instead of indexing into solos.
        return s >= 0 && s < getQuantidadeSolos() ? ListaPtr::quantidade(solos[static_cast<size_t>(s)]) : 0;
    }
    const IEventoSolo* getEventoSolo(int s, int i) const override {
        // The same guard on the solo index gives nullptr instead of indexing into solos.
        return s >= 0 && s < getQuantidadeSolos() ? ListaPtr::elemento(solos[static_cast<size_t>(s)], i) : nullptr;
    }
    int getQuantidadeAcordes() const override { return ListaPtr::quantidade(acordes); }
    const IEventoAcorde* getAcorde(int i) const override { return ListaPtr::elemento(acordes, i); }
    int getQuantidadePadroes() const override { return ListaPtr::quantidade(padroes); }
    const IPadraoRitmico* getPadrao(int i) const override { return ListaPtr::elemento(padroes, i); }
    int getQuantidadeAndamentos() const override { return ListaPtr::quantidade(andamentos); }
    const IEventoAndamento* getAndamento(int i) const override { return ListaPtr::elemento(andamentos, i); }
    std::string getLetra() const override { return letra; }
    int getQuantidadeMarcacoes() const override { return ListaPtr::quantidade(marcacoes); }
    const IEventoMarcacaoLetra* getMarcacao(int i) const override { return ListaPtr::elemento(marcacoes, i); }
    // Null unless a test set instrumento; the object stays owned by this fake.
    const IInstrumento* getInstrumento() const override { return instrumento.get(); }
};

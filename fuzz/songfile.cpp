// Feeds any text to the song reader as the document of a song file: every input must end in a
// song or in one of the reader's own errors, and the reader never leaves its managers pointing
// anywhere but their own bases.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/DException.h"
#include "foundation/GerenciadorConfiguracao.h"
#include "foundation/PastaPrograma.h"
#include "foundation/Persistencia.h"
#include "instruments/BaseRitmos.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/GerenciadorRitmos.h"
#include "instruments/XMLInstrumentoParser.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"
#include "songfile/GerenciadorPersistenciaMusica.h"

namespace {

struct Ambiente {
    std::string pasta;
    std::string baseInstrumentos;
    std::string baseRitmos;
    std::unique_ptr<GerenciadorInstrumentos> instrumentos;
    std::unique_ptr<GerenciadorRitmos> ritmos;
    std::unique_ptr<SaidaMIDI> saida;
    std::unique_ptr<GerenciadorPersistenciaMusica> gerenciador;

    Ambiente() {
        char modelo[] = "/tmp/fuzz_songfile_XXXXXX";
        pasta = mkdtemp(modelo);
        // The settings and every data file come from this folder alone, never from a user's.
        PastaPrograma::definir(pasta);
        baseInstrumentos = pasta + "/instrumentos.xml";
        baseRitmos = pasta + "/ritmos.xml";
        std::vector<std::unique_ptr<InstrumentoCordas>> base;
        base.push_back(std::make_unique<InstrumentoCordas>("Uke", "", 4, 12, 4, 24, std::vector<int32_t>{67, 60, 64, 69},
                                                           false));
        XMLInstrumentoParser::getInstance().salvar(baseInstrumentos, base, true);
        instrumentos = std::make_unique<GerenciadorInstrumentos>(baseInstrumentos);
        BaseRitmos(baseRitmos, true).salvar({Ritmo("Rock")});
        ritmos = std::make_unique<GerenciadorRitmos>(baseRitmos);
        saida = std::make_unique<SaidaMIDI>(std::make_shared<RecordingMidiCatalog>(0));
        // Nothing a file holds is added to the bases, so every run starts from the same ones.
        GerenciadorConfiguracao::getInstance().setPoliticaNovoPadrao(2);
        GerenciadorConfiguracao::getInstance().setPoliticaNovoInstrumento(2);
        GerenciadorPersistenciaMusica::Dependencias dependencias;
        dependencias.instrumentos = instrumentos.get();
        dependencias.ritmos = ritmos.get();
        dependencias.saida = saida.get();
        dependencias.nomeInstrumentoMidi = [](int) { return std::string(); };
        gerenciador = std::make_unique<GerenciadorPersistenciaMusica>(dependencias);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Ambiente ambiente;
    const std::string arquivo = ambiente.pasta + "/musica.fw3";
    Persistencia::getInstance().salvar(arquivo, std::string(reinterpret_cast<const char*>(data), size), true, false);
    try {
        const ConteudoMusica musica = ambiente.gerenciador->abrirConteudo(arquivo);
        // Whatever was read can be written again.
        (void)ambiente.gerenciador->gerarTexto(musica);
    } catch (const DException&) {
    }
    if (ambiente.instrumentos->getNomeArquivoBase() != ambiente.baseInstrumentos ||
        ambiente.ritmos->getNomeArquivoBase() != ambiente.baseRitmos) {
        __builtin_trap();
    }
    return 0;
}

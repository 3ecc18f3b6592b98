/*
 * Reads and writes the settings through one table of keys. Each entry pairs a key name and its
 * default text with a reader and a writer that work through a member pointer. ler walks the table,
 * taking each value from the INI section or from the key's default, and gerarTexto writes the keys
 * back in the table's order. The table is built once, on first use, inside a class derived from
 * Configuracao so that it can name the protected members.
 */
#include "foundation/Configuracao.h"

#include <functional>
#include <optional>
#include <vector>

#include "foundation/DException.h"
#include "foundation/EscritaSegura.h"
#include "foundation/PastaPrograma.h"
#include "foundation/Util.h"
#include "platform/ini/ArquivoIni.h"

namespace {

// One key of the file: its name, its default when missing, and how it is read and written.
struct Chave {
    const char* nome;
    const char* padrao;
    // Returns false when the text cannot be read as the field's type, and the field is then left
    // unchanged.
    std::function<bool(Configuracao&, const std::string&)> ler;
    std::function<std::string(const Configuracao&)> escrever;
};

} // namespace

// Private access for the key table, which is built from member pointers.
struct ChavesConfiguracao : Configuracao {
    static const std::vector<Chave>& todas() {
        // A function-local static, built on the first call and shared by ler and gerarTexto; both
        // follow this order of keys.
        static const std::vector<Chave> chaves = [] {
            std::vector<Chave> c;
            auto inteiro = [&c](const char* nome, const char* padrao, int32_t Configuracao::*campo) {
                c.push_back({nome, padrao,
                             [campo](Configuracao& cfg, const std::string& texto) {
                                 // strToIntEstrito yields no value for text it cannot read as an
                                 // integer, and that failure ends the whole read with a reset.
                                 auto v = Util::strToIntEstrito(texto);
                                 if (v) {
                                     cfg.*campo = *v;
                                 }
                                 return v.has_value();
                             },
                             [campo](const Configuracao& cfg) { return Util::intToStr(cfg.*campo); }});
            };
            // Held in 8 bits with their sign: the low 8 bits of the integer read are kept.
            auto byte = [&c](const char* nome, const char* padrao, int8_t Configuracao::*campo) {
                c.push_back({nome, padrao,
                             [campo](Configuracao& cfg, const std::string& texto) {
                                 auto v = Util::strToIntEstrito(texto);
                                 if (v) {
                                     // Example: 200 keeps its low byte and reads as int8_t -56,
                                     // while 256 keeps 0.
                                     cfg.*campo = static_cast<int8_t>(static_cast<uint8_t>(*v & 0xFF));
                                 }
                                 return v.has_value();
                             },
                             [campo](const Configuracao& cfg) { return Util::intToStr(cfg.*campo); }});
            };
            auto texto = [&c](const char* nome, const char* padrao, std::string Configuracao::*campo) {
                c.push_back({nome, padrao,
                             [campo](Configuracao& cfg, const std::string& valor) {
                                 // Any text is accepted, so a text key never causes a reset.
                                 cfg.*campo = valor;
                                 return true;
                             },
                             [campo](const Configuracao& cfg) { return cfg.*campo; }});
            };
            using C = ChavesConfiguracao;
            inteiro("driver", "-1", &C::driver);
            texto("idioma", "English", &C::idioma);
            byte("posicaoBraco", "0", &C::posicaoBraco);
            byte("politicaNovoInstrumento", "0", &C::politicaNovoInstrumento);
            byte("politicaNovoPadrao", "0", &C::politicaNovoPadrao);
            inteiro("volume", "50", &C::volume);
            texto("instrumento", "Viol\xE3o Padr\xE3o", &C::instrumento);
            inteiro("visualExecucao", "0", &C::visualExecucao);
            inteiro("visualAcordes", "0", &C::visualAcordes);
            byte("padraoMaoDireita", "1", &C::padraoMaoDireita);
            inteiro("tipoSistema", "0", &C::tipoSistema);
            byte("PoliticaSubstituicaoAcordes", "0", &C::PoliticaSubstituicaoAcordes);
            inteiro("ProgramWidth", "792", &C::ProgramWidth);
            inteiro("ProgramHeight", "555", &C::ProgramHeight);
            inteiro("ProgramY", "-1", &C::ProgramY);
            inteiro("ProgramX", "-1", &C::ProgramX);
            auto booleano = [&c](const char* nome, const char* padrao, bool Configuracao::*campo) {
                c.push_back({nome, padrao,
                             [campo](Configuracao& cfg, const std::string& valor) {
                                 auto v = Util::strToIntEstrito(valor);
                                 if (v) {
                                     // Only 1 is true; 0, 2 or -1 all read as false, while text
                                     // that is not an integer fails.
                                     cfg.*campo = *v == 1;
                                 }
                                 return v.has_value();
                             },
                             [campo](const Configuracao& cfg) { return std::string(cfg.*campo ? "1" : "0"); }});
            };
            booleano("ProgramIsMaximized", "0", &C::ProgramIsMaximized);
            return c;
        }();
        return chaves;
    }
};

// Starting from restaurar's values leaves every field set before carregar or lerTexto is called.
Configuracao::Configuracao() { restaurar(); }

void Configuracao::restaurar() {
    idioma = "English";
    driver = -1;
    posicaoBraco = 2;
    politicaNovoPadrao = 0;
    politicaNovoInstrumento = 0;
    volume = 50;
    instrumento = "Viol\xE3o Padr\xE3o";
    visualExecucao = 0;
    visualAcordes = 0;
    padraoMaoDireita = 1;
    tipoSistema = 0;
    PoliticaSubstituicaoAcordes = 0;
    ProgramWidth = 792;
    ProgramHeight = 555;
    ProgramY = -1;
    ProgramX = -1;
    ProgramIsMaximized = false;
}

std::string Configuracao::getCaminho() { return PastaPrograma::caminhoGravavel(nomeArquivo); }

void Configuracao::carregar() { ler(ArquivoIni::lerArquivo(getCaminho())); }

void Configuracao::lerTexto(const std::string& texto) { ler(ArquivoIni::ler(texto)); }

void Configuracao::ler(const ArquivoIni& ini) {
    for (const auto& chave : ChavesConfiguracao::todas()) {
        // A missing key yields its default text, which goes through the same reader as a stored
        // value.
        if (!chave.ler(*this, ini.getValor(secao, chave.nome, chave.padrao))) {
            // Keys read before the failing one are reset too, so no mix of file values and reset
            // values remains.
            restaurar();
            return;
        }
    }
}

std::string Configuracao::gerarTexto() const {
    ArquivoIni ini;
    for (const auto& chave : ChavesConfiguracao::todas()) {
        // Each key's writer output goes into a fresh INI in table order, so keys the file held
        // outside the table are not written back.
        ini.setValor(secao, chave.nome, chave.escrever(*this));
    }
    return ini.gerar();
}

void Configuracao::salvar() const {
    try {
        EscritaSegura::gravar(getCaminho(), gerarTexto());
    } catch (const DException&) {
        // A settings file that cannot be written is not worth an error at close.
    }
}

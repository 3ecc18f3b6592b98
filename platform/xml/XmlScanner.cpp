/*
 * Scans an in-memory XML text one part at a time. avancar checks whether markup starts at the
 * current position. If it does, lerMarcacao consumes a comment, CDATA, instruction, declaration or
 * tag; otherwise lerTexto gathers text, with references resolved, up to the next real markup.
 * Markup counts only when its closing text or well-formed end exists, which isMarcacaoEm checks
 * through fimTag and procurar. procurar caches its searches so the scan stays linear. The
 * position, current part, name, text and search caches are shared state; iniciar resets them all,
 * and loading a text calls it.
 */
#include "platform/xml/XmlScanner.h"

#include "platform/text/LeituraArquivo.h"
#include "platform/xml/XmlTexto.h"

namespace {

constexpr std::string_view aberturaComentario = "<!--";
constexpr std::string_view aberturaCData = "<![CDATA[";

bool comecaCom(std::string_view texto, size_t i, std::string_view prefixo) {
    return texto.substr(i, prefixo.size()) == prefixo;
}

} // namespace

// When reading fails or the file exceeds maximoArquivo, an empty text is loaded instead, so no
// stale document remains and avancar returns false at once.
bool XmlScanner::carregarArquivo(const std::string& caminho) {
    auto texto = LeituraArquivo::ler(caminho, maximoArquivo);
    if (!texto || texto->size() > maximoArquivo) {
        carregarTexto(std::string());
        return false;
    }
    carregarTexto(std::move(*texto));
    return true;
}

void XmlScanner::carregarTexto(std::string texto) {
    documento_ = std::move(texto);
    normalizar_ = true;
    iniciar();
}

// The search caches are cleared as well, since their results hold positions from the previous scan
// or document.
void XmlScanner::iniciar() {
    pos_ = 0;
    parte_ = Parte::Nenhuma;
    nome_.clear();
    texto_.clear();
    for (auto& busca : buscas_) {
        busca = Busca{};
    }
}

// lerTexto always consumes at least one character here, because the one at pos_ was just found not
// to start markup, so the loop ends. In normalising mode a text of blanks comes back empty and is
// skipped.
bool XmlScanner::avancar() {
    while (pos_ < documento_.size()) {
        if (isMarcacaoEm(pos_)) {
            lerMarcacao();
            return true;
        }
        lerTexto();
        if (!normalizar_ || !texto_.empty()) {
            parte_ = Parte::Texto;
            return true;
        }
    }
    parte_ = Parte::Nenhuma;
    texto_.clear();
    return false;
}

size_t XmlScanner::procurar(int qual, std::string_view fechamento, size_t desde) {
    // Each closing text is looked for at most once per stretch of the document, so a text full
    // of unclosed comment openers still scans in linear time.
    Busca& busca = buscas_[static_cast<size_t>(qual)];
    // A cached result still answers when the new start is no earlier than the cached start and the
    // found position, if any, is not before the new start. Example: "-->" sought from 10 and found
    // at 50 also answers a search from 30, while a search from 60 looks again. A cached miss
    // answers every later start.
    if (busca.valida && desde >= busca.desde && (busca.achado == std::string::npos || busca.achado >= desde)) {
        return busca.achado;
    }
    busca.valida = true;
    busca.desde = desde;
    busca.achado = documento_.find(fechamento, desde);
    return busca.achado;
}

size_t XmlScanner::fimTag(size_t inicio, bool& vazio) const {
    // inicio is at "<" or "</"; a tag is a name, attributes with quoted values, then ">" or "/>".
    // Every loop stops at the next "<", so checking a false tag costs no more than the text up
    // to the next "<".
    const std::string_view doc = documento_;
    const bool fechamento = comecaCom(doc, inicio, "</");
    size_t p = inicio + (fechamento ? 2 : 1);
    if (p >= doc.size() || !XmlTexto::isInicioNome(static_cast<unsigned char>(doc[p]))) {
        return std::string::npos;
    }
    while (p < doc.size() && XmlTexto::isCaractereNome(static_cast<unsigned char>(doc[p]))) {
        ++p;
    }
    vazio = false;
    while (p < doc.size()) {
        size_t antes = p;
        while (p < doc.size() && XmlTexto::isBranco(static_cast<unsigned char>(doc[p]))) {
            ++p;
        }
        if (p >= doc.size()) {
            break;
        }
        if (doc[p] == '>') {
            return p + 1;
        }
        if (!fechamento && comecaCom(doc, p, "/>")) {
            vazio = true;
            return p + 2;
        }
        // Each attribute must follow a blank, so `<a b="1"c="2">` is no tag, and a closing tag
        // takes no attribute at all.
        if (fechamento || p == antes || !XmlTexto::isInicioNome(static_cast<unsigned char>(doc[p]))) {
            return std::string::npos;
        }
        while (p < doc.size() && XmlTexto::isCaractereNome(static_cast<unsigned char>(doc[p]))) {
            ++p;
        }
        while (p < doc.size() && XmlTexto::isBranco(static_cast<unsigned char>(doc[p]))) {
            ++p;
        }
        if (p >= doc.size() || doc[p] != '=') {
            return std::string::npos;
        }
        ++p;
        while (p < doc.size() && XmlTexto::isBranco(static_cast<unsigned char>(doc[p]))) {
            ++p;
        }
        if (p >= doc.size() || (doc[p] != '"' && doc[p] != '\'')) {
            return std::string::npos;
        }
        char aspas = doc[p++];
        while (p < doc.size() && doc[p] != aspas && doc[p] != '<') {
            ++p;
        }
        if (p >= doc.size() || doc[p] != aspas) {
            return std::string::npos;
        }
        ++p;
    }
    return std::string::npos;
}

// A comment, CDATA, instruction or declaration counts only when its closing text follows. "<?" and
// "<!" also need a name character right after them, and a tag needs fimTag to find its end.
bool XmlScanner::isMarcacaoEm(size_t i) {
    const std::string_view doc = documento_;
    if (!XmlTexto::podeIniciarMarcacao(doc, i)) {
        return false;
    }
    if (comecaCom(doc, i, aberturaComentario)) {
        return procurar(0, "-->", i + aberturaComentario.size()) != std::string::npos;
    }
    if (comecaCom(doc, i, aberturaCData)) {
        return procurar(1, "]]>", i + aberturaCData.size()) != std::string::npos;
    }
    if (comecaCom(doc, i, "<?") || comecaCom(doc, i, "<!")) {
        if (i + 2 >= doc.size() || !XmlTexto::isInicioNome(static_cast<unsigned char>(doc[i + 2]))) {
            return false;
        }
        return doc[i + 1] == '?' ? procurar(2, "?>", i + 2) != std::string::npos
                                 : procurar(3, ">", i + 2) != std::string::npos;
    }
    bool vazio = false;
    return fimTag(i, vazio) != std::string::npos;
}

// Runs only where isMarcacaoEm accepted pos_, so the closing text found here exists and fimTag
// returns the real end. nome_ changes only for tags, so every other part keeps the last tag's
// name.
void XmlScanner::lerMarcacao() {
    const std::string_view doc = documento_;
    const size_t i = pos_;
    texto_.clear();
    auto delimitada = [&](std::string_view abertura, std::string_view fechamento, Parte parte) {
        size_t fim = doc.find(fechamento, i + abertura.size());
        texto_.assign(doc.substr(i + abertura.size(), fim - i - abertura.size()));
        pos_ = fim + fechamento.size();
        parte_ = parte;
    };
    if (comecaCom(doc, i, aberturaComentario)) {
        delimitada(aberturaComentario, "-->", Parte::Comentario);
    } else if (comecaCom(doc, i, aberturaCData)) {
        delimitada(aberturaCData, "]]>", Parte::CData);
    } else if (comecaCom(doc, i, "<?")) {
        delimitada("<?", "?>", Parte::Instrucao);
    } else if (comecaCom(doc, i, "<!")) {
        delimitada("<!", ">", Parte::Declaracao);
    } else {
        bool vazio = false;
        size_t fim = fimTag(i, vazio);
        const bool fechamento = doc[i + 1] == '/';
        size_t p = i + (fechamento ? 2 : 1);
        size_t q = p;
        while (q < doc.size() && XmlTexto::isCaractereNome(static_cast<unsigned char>(doc[q]))) {
            ++q;
        }
        nome_.assign(doc.substr(p, q - p));
        parte_ = fechamento ? Parte::Fim : (vazio ? Parte::Vazio : Parte::Inicio);
        pos_ = fim;
    }
}

// Stops before the first "<" that starts real markup, and an "&" that is no known reference stays
// a literal "&". In normalising mode "  a \n b  " gives "a b": a blank before any text is dropped,
// and a pending blank is written only before a following character. A blank produced by a
// reference such as "&#32;" takes a step longer than one and is kept.
void XmlScanner::lerTexto() {
    const std::string_view doc = documento_;
    texto_.clear();
    bool branco = false; // a folded blank waits to be written before the next character
    while (pos_ < doc.size()) {
        char c = doc[pos_];
        size_t passo = 1;
        if (c == '<' && isMarcacaoEm(pos_)) {
            break;
        }
        if (c == '&') {
            if (auto ref = XmlTexto::lerReferencia(doc, pos_)) {
                c = ref->caractere;
                passo = ref->tamanho;
            }
        }
        pos_ += passo;
        if (normalizar_ && passo == 1 && XmlTexto::isBranco(static_cast<unsigned char>(c))) {
            branco = !texto_.empty();
            continue;
        }
        if (branco) {
            texto_ += ' ';
            branco = false;
        }
        texto_ += c;
    }
}

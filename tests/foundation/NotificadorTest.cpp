/*
 * Exercises Notificador, which keeps an ordered list of AlteracaoListener pointers with no
 * duplicates and, while enabled, passes each change kind to them in that order. Ouvinte appends
 * its name plus the kind to a log shared by the test, so the log shows who was told and in what
 * order. Its acao hook lets a test make a listener throw, or change the list in the middle of a
 * notification. The tests cover adding and removing, the enabled switch, dropping listeners that
 * throw, changes to the list during a walk, refusing null with the method's name in the trace, and
 * what copies take from the original.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/DException.h"
#include "foundation/Notificador.h"

namespace {

// Records every change it is told of in a shared log, then runs an optional action.
class Ouvinte : public AlteracaoListener {
public:
    // registro_ is a reference, so the vector must outlive the listener; each test declares
    // registro before its Ouvinte objects for that reason.
    Ouvinte(std::string nome, std::vector<std::string>& registro)
        : nome_(std::move(nome)), registro_(registro) {}
    void alteracao(unsigned char tipo) override {
        // An entry is the name followed by the kind in decimal, so name "B" told kind 255 logs
        // "B255".
        registro_.push_back(nome_ + std::to_string(tipo));
        // acao runs only after the entry is logged, so a listener that throws or removes itself
        // has still recorded that it was told.
        if (acao) {
            acao();
        }
    }
    std::function<void()> acao;

private:
    std::string nome_;
    std::vector<std::string>& registro_;
};

using Lista = std::vector<AlteracaoListener*>;

} // namespace

TEST(Notificador, TellsEveryListenerOnceInTheOrderAdded) {
    std::vector<std::string> registro;
    Ouvinte a("A", registro), b("B", registro);
    Notificador n;
    n.addListener(&b);
    n.addListener(&a);
    n.addListener(&b); // already there: no second entry
    // Adding b a second time left it in its first place rather than moving it to the end.
    EXPECT_EQ(n.getListeners(), (Lista{&b, &a}));
    n.notificar(2);
    n.notificar(255);
    // Each notificar finishes the whole list before the next call starts, so the entries group by
    // kind.
    EXPECT_EQ(registro, (std::vector<std::string>{"B2", "A2", "B255", "A255"}));
}

TEST(Notificador, DisabledNotifierTellsNobodyUntilEnabledAgain) {
    std::vector<std::string> registro;
    Ouvinte a("A", registro);
    Notificador n;
    EXPECT_TRUE(n.isHabilitado());
    n.addListener(&a);
    // Disabling keeps a registered; only the telling is held back.
    n.setHabilitado(false);
    n.notificar(1);
    EXPECT_TRUE(registro.empty());
    n.setHabilitado(true);
    n.notificar(3);
    EXPECT_EQ(registro, std::vector<std::string>{"A3"});
}

TEST(Notificador, ListenerThatThrowsIsDroppedAndTheOthersAreStillTold) {
    // Runs once with a DException and once with a standard exception, since notificar must catch
    // both and treat them the same.
    for (bool lancaDException : {true, false}) {
        std::vector<std::string> registro;
        Ouvinte a("A", registro), b("B", registro), c("C", registro);
        b.acao = [&] {
            if (lancaDException) {
                throw DException("falhou");
            }
            throw std::runtime_error("falhou");
        };
        Notificador n;
        for (Ouvinte* o : {&a, &b, &c}) {
            n.addListener(o);
        }
        EXPECT_NO_THROW(n.notificar(2));
        EXPECT_EQ(registro, (std::vector<std::string>{"A2", "B2", "C2"}));
        // Only the thrower b is dropped, and a and c keep their order.
        EXPECT_EQ(n.getListeners(), (Lista{&a, &c}));
        n.notificar(3);
        // The second call reaches only a and c, so three entries plus two makes five.
        EXPECT_EQ(registro.size(), 5u);
    }
}

TEST(Notificador, ListenersChangingTheListDuringAChangeSkipNobody) {
    std::vector<std::string> registro;
    Ouvinte a("A", registro), b("B", registro), c("C", registro), d("D", registro);
    Notificador n;
    for (Ouvinte* o : {&a, &b, &c}) {
        n.addListener(o);
    }
    // A removes itself; B removes itself and then throws; C adds D, who is told in this walk.
    a.acao = [&] { n.removeListener(&a); };
    b.acao = [&] {
        n.removeListener(&b);
        throw DException("depois de sair");
    };
    c.acao = [&] { n.addListener(&d); };
    n.notificar(2);
    EXPECT_EQ(registro, (std::vector<std::string>{"A2", "B2", "C2", "D2"}));
    // A and B removed themselves, B's throw after leaving changed nothing more, and D, added by C
    // during the walk, stays after C.
    EXPECT_EQ(n.getListeners(), (Lista{&c, &d}));
}

TEST(Notificador, NullListenerIsRefusedWithTheMethodInTheTrace) {
    std::vector<std::string> registro;
    Ouvinte a("A", registro);
    Notificador n;
    n.addListener(&a);
    // A pointer-to-const null selects the const overload of removeListener, whose trace text
    // differs from the non-const one.
    const AlteracaoListener* nuloConst = nullptr;
    struct Caso {
        std::function<void()> chamada;
        std::string traco;
    } casos[] = {
        {[&] { n.addListener(nullptr); }, "Notificador::addListener(AlteracaoListener*)"},
        {[&] { n.removeListener(static_cast<AlteracaoListener*>(nullptr)); },
         "Notificador::removeListener(AlteracaoListener*)"},
        {[&] { n.removeListener(nuloConst); }, "Notificador::removeListener(const AlteracaoListener*)"},
    };
    for (const auto& caso : casos) {
        try {
            caso.chamada();
            FAIL() << caso.traco;
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.getMessage(), "Listener \xE9 NULL");
            EXPECT_EQ(e.getArgumento(), "NULL");
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{caso.traco});
        }
        // After each refused call the list still holds a alone.
        EXPECT_EQ(n.getListeners(), Lista{&a});
    }
}

TEST(Notificador, RemoveKeepsTheOrderOfTheOthersAndIgnoresAnAbsentListener) {
    std::vector<std::string> registro;
    Ouvinte a("A", registro), b("B", registro), c("C", registro), x("X", registro);
    Notificador n;
    for (Ouvinte* o : {&a, &b, &c}) {
        n.addListener(o);
    }
    n.removeListener(&b);
    // The cast selects the const overload; x was never added, so the call has nothing to remove.
    n.removeListener(static_cast<const AlteracaoListener*>(&x));
    EXPECT_EQ(n.getListeners(), (Lista{&a, &c}));
}

TEST(Notificador, CopiesShareTheListenersAndTakeTheEnabledState) {
    std::vector<std::string> registro;
    Ouvinte a("A", registro), b("B", registro);
    Notificador original;
    original.addListener(&a);
    original.addListener(&b);
    original.setHabilitado(false);

    Notificador copia(original);
    Notificador atribuido;
    atribuido.addListener(&b);
    // Assignment replaces atribuido's own list, which held only b, instead of merging the two
    // lists.
    atribuido = original;
    std::unique_ptr<Notificador> clone = original.clonar();
    for (Notificador* n : {&copia, &atribuido, clone.get()}) {
        EXPECT_EQ(n->getListeners(), (Lista{&a, &b}));
        EXPECT_FALSE(n->isHabilitado());
    }
    copia.removeListener(&a); // the copies' lists are their own
    // Removing a from the copy leaves the original's list unchanged.
    EXPECT_EQ(original.getListeners(), (Lista{&a, &b}));
}

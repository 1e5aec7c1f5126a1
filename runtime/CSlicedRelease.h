// Destroys the records it is handed a share per pass of the event loop (a zero-interval timer),
// so letting go of thousands of them is not one long stall; whatever it still holds goes with it.
// Without a running event loop it holds them until it is destroyed.
// Thread affinity: the thread that made it (the GUI thread); never shared between threads.
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QTimer;

class CSlicedRelease {
public:
    CSlicedRelease();
    ~CSlicedRelease();
    CSlicedRelease(const CSlicedRelease&) = delete;
    CSlicedRelease& operator=(const CSlicedRelease&) = delete;

    // Takes every element of the container; the container is left empty.
    template <class Container>
    void Release(Container& items)
    {
        if (items.empty())
            return;
        auto held = std::make_unique<Held<Container>>();
        held->items.swap(items);
        m_held.push_back(std::move(held));
        Start();
    }

    bool IsEmpty() const { return m_held.empty(); }
    // Destroys held elements for about budgetMs; the timer runs this.
    void ReleaseSome(int budgetMs);

private:
    struct Batch {
        virtual ~Batch() = default;
        virtual bool PopSome(int count) = 0; // false once empty
    };
    template <class Container>
    struct Held : Batch {
        Container items;
        bool PopSome(int count) override
        {
            for (; count > 0 && !items.empty(); --count)
                PopOne(items);
            return !items.empty();
        }
    };
    template <class T>
    static void PopOne(std::vector<T>& items) { items.pop_back(); }
    template <class T>
    static void PopOne(std::deque<T>& items) { items.pop_back(); }
    template <class K, class V>
    static void PopOne(std::unordered_map<K, V>& items) { items.erase(items.begin()); }

    void Start();

    std::deque<std::unique_ptr<Batch>> m_held;
    std::unique_ptr<QTimer> m_pTimer;
    static constexpr int kBudgetMs = 10;
};

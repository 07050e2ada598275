// The rows of a list: made from a template when first needed, bound again in order on later fills, and hidden, not
// destroyed, when the list gets shorter.
//
//     rows_ = RowList<TaskItem>(list.content(), templateOf<TaskItem>("TaskItem"));
//     rows_.fill(tasks, [](TaskItem& row, const auto& task) { row.BindValue(task->taskId); });
#pragma once

#include <span>

#include "engine/scene/pool.hpp"
#include "framework/views/ui_manager.hpp"

namespace orb {

template <class T>
class RowList {
public:
    RowList() = default;
    RowList(Node& parent, Template<T> make) : parent_(&parent), make_(std::move(make)) {}

    // Shows exactly that many rows.
    void resize(std::size_t count) {
        while (rows_.size() < count) {
            rows_.push_back(&make_(*parent_));
            UIManager::addClickSounds(rows_.back()->node());
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setActive(i < count);
        count_ = count;
    }

    // One row an item; `bind` takes the row and its item.
    template <class Items, class Bind>
    void fill(const Items& items, Bind bind) {
        resize(std::size(items));
        auto row = rows_.begin();
        for (const auto& item : items) bind(**row++, item);
    }

    // These see the rows in use only.
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    T& operator[](std::size_t index) const { return *rows_.at(index); }
    std::span<T* const> rows() const { return {rows_.data(), count_}; }

private:
    Node* parent_ = nullptr;
    Template<T> make_;
    std::vector<T*> rows_;
    std::size_t count_ = 0;
};

}  // namespace orb

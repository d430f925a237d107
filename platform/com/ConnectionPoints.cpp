/*
 * Implements COM connection points, through which clients subscribe sinks to an object's outgoing
 * interfaces. A container finds a point by its interface id, Advise on that point stores the sink
 * under a new cookie, and Unadvise takes it off by the same cookie. Points register themselves
 * with the container when constructed and forward their reference counts to it. Both enumerations
 * copy the current list into an Enumerator, so later changes to the list do not disturb a walk in
 * progress.
 */
#include "ConnectionPoints.h"

#include "ComObject.h"

#include <algorithm>

#include <olectl.h>

namespace {

using Connection = std::pair<DWORD, ComPtr<IUnknown>>;

// An enumerator hands out each item with a new reference.

IConnectionPoint* handOut(ComPtr<IConnectionPoint> point)
{
    // The by-value parameter holds a reference of its own, and release gives that one to the
    // caller. The list keeps its own.
    return point.release();
}

CONNECTDATA handOut(Connection connection)
{
    // CONNECTDATA puts the sink before the cookie, the reverse of the map's order. The caller must
    // release the sink.
    return {connection.second.release(), connection.first};
}

/// Walks a copy of a list.
template <typename Interface, typename Item>
class Enumerator : public CComObjectRootEx<CComSingleThreadModel>, public Interface {
public:
    using Interfaces = InterfaceMap<Interface>;
    using Output = decltype(handOut(std::declval<Item>()));

    Enumerator(std::vector<Item> items, std::size_t position) : m_items(std::move(items)), m_position(position) {}

    template <typename Range>
    static HRESULT create(const Range& items, std::size_t position, Interface** enumerator)
    {
        RETURN_IF_FAILED(answer(enumerator, nullptr));
        // Copying the list may throw for lack of memory, and an exception must not cross a COM
        // boundary.
        return withoutExceptions([&] {
            std::vector<Item> copy(items.begin(), items.end());
            return answer(enumerator, makeComObject<Enumerator>(std::move(copy), position).release());
        });
    }

    STDMETHODIMP Next(ULONG wanted, Output* items, ULONG* fetched) override
    {
        // Without `fetched` the caller can learn the count only from the result, which is enough
        // for one item but not for more.
        if (!items || (!fetched && wanted > 1))
            return E_POINTER;
        ULONG count = 0;
        while (count < wanted && m_position < m_items.size())
            items[count++] = handOut(m_items[m_position++]);
        if (fetched)
            *fetched = count;
        // With three items and the position at 2, asking for two hands out one and answers
        // S_FALSE.
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG count) override
    {
        const std::size_t target = m_position + count;
        // Stops at the end: from position 1 of three items, skipping 5 aims at 6, stays at 3 and
        // answers S_FALSE.
        m_position = std::min(target, m_items.size());
        return m_position == target ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override
    {
        m_position = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** enumerator) override { return create(m_items, m_position, enumerator); }

private:
    std::vector<Item> m_items;
    std::size_t m_position;
};

} // namespace

HRESULT IConnectionPointContainerImpl::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    return Enumerator<IEnumConnectionPoints, ComPtr<IConnectionPoint>>::create(m_points, 0, points);
}

HRESULT IConnectionPointContainerImpl::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    RETURN_IF_FAILED(answer(point, nullptr));
    const auto found = std::ranges::find_if(m_points, [&](const auto* each) { return each->sinkId() == iid; });
    return found == m_points.end() ? CONNECT_E_NOCONNECTION : ComPtr<IConnectionPoint>(*found).copyTo(point);
}

ConnectionPoint::ConnectionPoint(IConnectionPointContainerImpl& container, REFIID sinkId)
    : m_container(container), m_sinkId(sinkId)
{
    // The container stores this address, so it must be constructed before its points, and a point
    // must not move.
    container.m_points.push_back(this);
}

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** object)
{
    return InterfaceMap<IConnectionPoint>::query(this, iid, object);
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid)
{
    return answer(iid, m_sinkId);
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    return ComPtr(&m_container).copyTo(container);
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    RETURN_IF_FAILED(answer(cookie, 0u));
    if (!sink)
        return E_POINTER;
    ComPtr<IUnknown> typedSink;
    // The sink is kept as the pointer to its outgoing interface, although its declared type is
    // IUnknown.
    if (FAILED(sink->QueryInterface(m_sinkId, typedSink.putVoid())))
        return CONNECT_E_CANNOTCONNECT;
    return withoutExceptions([&] {
        // The increment comes first, so the first cookie is 1 and differs from the 0 that a failed
        // call leaves.
        m_sinks.emplace(++m_lastCookie, std::move(typedSink));
        return answer(cookie, m_lastCookie);
    });
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie)
{
    // The sink is released only once it is off the list, because its Release may call this again.
    return m_sinks.extract(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    return Enumerator<IEnumConnections, Connection>::create(m_sinks, 0, connections);
}

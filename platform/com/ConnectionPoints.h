#pragma once

#include "ComSupport.h"

#include <map>
#include <vector>

#include <ocidl.h>

class ConnectionPoint;

/// Offers the connection points that have been constructed on it, in that order.
class IConnectionPointContainerImpl : public IConnectionPointContainer {
public:
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

private:
    friend class ConnectionPoint;

    std::vector<ConnectionPoint*> m_points;
};

/// Keeps the sinks of one outgoing interface. It has a COM identity of its own, but lives as long as its container.
class ConnectionPoint final : public IConnectionPoint {
public:
    ConnectionPoint(IConnectionPointContainerImpl& container, REFIID sinkId);
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    const IID& sinkId() const { return m_sinkId; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return m_container.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_container.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    IConnectionPointContainer& m_container;
    IID m_sinkId;
    std::map<DWORD, ComPtr<IUnknown>> m_sinks;
    DWORD m_lastCookie = 0;
};

/// A base class that gives a container a connection point for the interface `Sink`.
template <typename Sink>
class IConnectionPointImpl {
protected:
    explicit IConnectionPointImpl(IConnectionPointContainerImpl& container) : m_point(container, __uuidof(Sink)) {}

private:
    ConnectionPoint m_point;
};

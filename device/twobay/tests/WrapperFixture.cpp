/*
 * Builds the wrapper under test and the simulated enclosures it finds. An enclosure is registered
 * on the bus as the responder of its path, the wrapper scans and makes an adapter for a path, and
 * the two then talk through the bus. Separate clocks drive the periodic job, the adapters and the
 * enclosures, so a test can move one without the others.
 */
#include "WrapperFixture.h"

#include "HidLegendConstants.h"

using namespace Nolva;

// The aggregator and the base share jobClock. The adapter clock is kept by reference and must
// outlive the wrapper.
TestWrapper::TestWrapper(const Platform::SteadyClock &jobClock,
                         const Platform::SteadyClock &adapterClock)
    : Abstract2BayBridgeWrapperPrivate(std::make_unique<Wendrel::Constants>(),
                                       std::make_unique<Wendrel::XMLGenerator>(),
                                       std::make_unique<Wendrel::CommandExecutor>(),
                                       std::make_unique<Wendrel::ConditionExecutor>(),
                                       std::make_unique<Abstract2BayEventAggregator>(
                                               std::make_unique<Wendrel::Constants>(), jobClock),
                                       jobClock)
    , m_adapterClock(adapterClock)
{}

TestWrapper::AdapterPtr TestWrapper::makeNewAdapter(const std::wstring &devicePath)
{
    ++made;
    return std::make_shared<Abstract2BayAdapter>(
            std::make_unique<PatientPrivate<Wendrel::AdapterPrivate>>(devicePath, true,
                                                                      m_adapterClock));
}

TestWrapper::AdapterList TestWrapper::scan(std::uint16_t vendorId, std::uint16_t productId)
{
    // The hook runs when the result is already fixed, so a device it adds or removes does not
    // change this scan's list.
    AdapterList found = Abstract2BayBridgeWrapperPrivate::scan(vendorId, productId);
    if (afterScan)
        afterScan();
    return found;
}

std::shared_ptr<Sim::SimTwoBayEnclosure> WrapperTest::addEnclosure(const std::string &path,
                                                                   const std::string &serial,
                                                                   Sim::SimTwoBaySetup setup,
                                                                   std::uint16_t vendorId,
                                                                   std::uint16_t productId)
{
    // Taken out before setup is moved away, as the descriptor below has to match it.
    const bool inputReports = setup.inputReports;
    auto enclosure = std::make_shared<Sim::SimTwoBayEnclosure>(
            std::move(setup),
            [this, path](const std::vector<uint8_t> &report) {
                return bus->pushInput(path, report);
            },
            disks, vendorId, productId, &enclosureClock);
    // The callback captures locals by reference, so it has to run before this function returns.
    addDevice(path, Sim::SimTwoBayEnclosure::reportDescriptor(inputReports),
              [&](Sim::SimHidDeviceSetup &device) {
                  device.responder = enclosure;
                  device.serialNumber = serial;
                  device.vendorId = vendorId;
                  device.productId = productId;
              });
    return enclosure;
}

std::shared_ptr<Sim::SimTwoBayEnclosure> WrapperTest::addWendrel(const std::string &path,
                                                                 const std::string &serial)
{
    Sim::SimTwoBaySetup setup = Sim::twoBayPreset(Sim::SimTwoBayFamily::Wendrel);
    // The bridge serial holds at most 16 characters, while the device keeps the full one: of 20
    // characters the bridge gets the first 16.
    setup.bridgeSerial = serial.substr(0, 16);
    return addEnclosure(path, serial, std::move(setup), HidLegend::kVendorId,
                        TwoBay::kProductIdWendrel);
}

void WrapperTest::TearDown()
{
    // The base is torn down first, while the bus, disks and monitor still exist.
    TransportTest::TearDown();
    bus.reset();
    disks.reset();
    monitor.reset();
}

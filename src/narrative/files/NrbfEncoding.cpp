/*
 * Turns story infos and story objects into MS-NRBF streams and back. The codecs at the top handle
 * what the general ones cannot: pointers to a base class, whose concrete class is known only at
 * run time, and player masks with their double storage. The encoding's methods then only wrap or
 * unwrap the root container. The codecs have to stand before those methods, which use them.
 */
#include "narrative/files/NrbfEncoding.h"

#include "narrative/files/StoredClasses.h"

namespace Stage::Nrbf {

using namespace RezazidEruraz::Engine;

// A story object or an effect, of whichever known class.
template <class T>
struct Codec<std::shared_ptr<T>> {
    // Declares the base of the class tree, whichever concrete class an element turns out to be.
    static Type Declared() { return Type::Class(TreeOf<T>::storedName); }
    static bool Matches(Value value) { return !value.IsNull(); }

    static void Read(Value value, std::shared_ptr<T>& into) {
        const std::string_view name = value.ClassName();
        // Tries the known classes until the stored name fits one, so a class missing from that set
        // cannot be read.
        const bool known = AnyConcreteClass<TreeOf<T>>([&]<class Class>(std::type_identity<Class>) {
            if (name != Class::storedName) return false;
            auto made = std::make_shared<Class>();
            Codec<Class>::Read(value, *made);
            // Assigned only after the members are read; if that throws, the caller's pointer keeps
            // its old value.
            into = std::move(made);
            return true;
        });
        if (!known) Value::Refuse(TreeOf<T>::storedName);
    }

    static Item Write(const std::shared_ptr<T>& pointer) {
        const T& object = *pointer;
        Item item;
        AnyConcreteClass<TreeOf<T>>([&]<class Class>(std::type_identity<Class>) {
            // Compares the exact run-time class, which makes the cast below valid. The pointer
            // must not be null.
            if (typeid(object) != typeid(Class)) return false;
            item = Codec<Class>::Write(static_cast<const Class&>(object));
            return true;
        });
        return item;
    }
};

// A mask is stored twice over: as a number, which is all that is read here, and as an array of bits.
template <>
Item Codec<PlayersMask>::Write(const PlayersMask& mask) {
    const Type bitArray = Type::Class("System.Collections.BitArray");
    Item bits = Item::Instance(bitArray);
    // The whole mask fits one array element: a mask of value 5 is stored as an array holding just
    // 5, and again as 5 in m_value.
    WriteMember(bits, "m_array", std::vector{mask.Value()});
    WriteMember(bits, "m_length", PlayersMask::maxPlayers);
    WriteMember(bits, "_version", 0);

    Item item = Item::Instance(Declared());
    WriteMember(item, "m_value", mask.Value());
    // The outer m_array is the bit array object itself, while the inner one of the same name holds
    // its numbers.
    item.AddMember("m_array", bitArray, std::move(bits));
    return item;
}

}  // namespace Stage::Nrbf

namespace RezazidEruraz::Engine {

Infos NrbfEncoding::DecodeInfos(std::string_view bytes) const {
    return Stage::Nrbf::Decode<Infos>(bytes);
}

std::string NrbfEncoding::EncodeInfos(const Infos& infos) const {
    return Stage::Nrbf::Encode(infos);
}

FictionObjects NrbfEncoding::DecodeAnyObjects(std::string_view bytes) const {
    return Stage::Nrbf::Decode<ObjectsContainer<FictionObjectPtr>>(bytes).objects;
}

std::string NrbfEncoding::EncodeObjects(const FictionObjects& objects) const {
    // Copies the pointers into the container, not the story objects they point to.
    return Stage::Nrbf::Encode(ObjectsContainer<FictionObjectPtr>{{objects.begin(), objects.end()}});
}

}  // namespace RezazidEruraz::Engine
